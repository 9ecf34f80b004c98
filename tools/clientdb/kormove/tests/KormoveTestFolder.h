#pragma once

#include "ScopedTestEnvironment.h"

#include <QString>
#include <QVariant>

// A program folder and settings of its own for one test, with the machine-wide settings key
// holding an empty ClientsDBLocation, and helpers to make candidate database files.
class KormoveTestFolder {
public:
    KormoveTestFolder();

    QString file(const QString &name) const;
    // A database holding `script`'s tables (SQLite makes the file).
    QString makeDatabase(const QString &name, const QString &script) const;
    QString makeClientDatabase(const QString &name) const;
    QString makeTextFile(const QString &name) const;

    // The machine-wide ClientsDBLocation, or an invalid QVariant when it cannot be read.
    static QVariant recordedLocation();
    static QStringList tablesOf(const QString &path);
    static qint64 rowCount(const QString &path, const QString &table);

private:
    ScopedTestEnvironment m_env;
};
