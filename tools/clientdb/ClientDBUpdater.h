#pragma once

#include "IClientDBUpdater.h"
#include "ObjectFactory.h"

#include <QString>

#include <functional>
#include <memory>

class OldDatabaseReader;

// KORUPDATE's one class: data-model upgrades of the client database, through KORBASE's client
// query and statement classes, and the import of an old-format client database.
// Programmatic identifier "KORUPDATE.ClientDBUpdater"; message boxes titled "KORUPDATE".
class ClientDBUpdater : public FactoryObject, public IClientDBUpdater {
public:
    // Opens the old-format file for reading; tests put a fake database in its place.
    using OldDatabaseOpener = std::function<std::unique_ptr<OldDatabaseReader>(const QString &path)>;

    ClientDBUpdater();
    ~ClientDBUpdater() override;

    void UpdateClientDB(qint16 OldVersion, qint16 NewVersion) override;
    qint16 GetDataModelVersion() override;
    bool FindOldDB() override;
    void ImportOldDB() override;

    void setOldDatabaseOpener(OldDatabaseOpener opener) { m_openOldDatabase = std::move(opener); }

    static QString oldFileName() { return QStringLiteral("qelclients.mde"); }
    static QString title() { return QStringLiteral("KORUPDATE"); }

private:
    // Runs one statement through its own SQLGenieC with a fresh caller token; true when it
    // ran. A refused statement shows KORBASE's database error box.
    bool runStatement(const QString &sql);
    // The error box of this library: the number, ": " and the description.
    void showError(qint32 number, const QString &description) const;
    enum class Probe { Present, Missing, Failed };
    Probe probeTable(const QString &table);
    Probe probeColumn(const QString &table, const QString &column);
    bool ensureTable(const QString &table, const QString &createSql);
    bool ensureColumn(const QString &table, const QString &column, const QString &alterSql);
    // Renames the old file to qelclients.bak, or the first free qelclients.bak.N; the new name.
    QString moveOldFileAside(const QString &oldPath) const;

    QString m_currentSql;
    OldDatabaseOpener m_openOldDatabase;
};
