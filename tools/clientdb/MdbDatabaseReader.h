#pragma once

#include "OldDatabaseReader.h"

#include <QDateTime>
#include <QString>

#include <memory>

// Reads a Jet 3 or Jet 4 database file (.mdb, .mde) with libmdb, read-only. Values are
// converted from their stored bytes here rather than through libmdb's text forms, which get
// some dates wrong and cannot tell Null from an empty text. OLE object columns are left out.
class MdbDatabaseReader : public OldDatabaseReader {
public:
    // Opens the file; an error (source "KORUPDATE") when it is missing, unreadable or not a
    // Jet database.
    explicit MdbDatabaseReader(const QString &path);
    ~MdbDatabaseReader() override;
    MdbDatabaseReader(const MdbDatabaseReader &) = delete;
    MdbDatabaseReader &operator=(const MdbDatabaseReader &) = delete;

    QStringList tableNames() const override;
    OldTable readTable(const QString &name) const override;

    // Jet keeps a date as days since 1899-12-30, the fraction being the time of day (for days
    // before that date too: -1.25 is 1899-12-29 06:00). To the second.
    static QDateTime fromJetDays(double days);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QString m_fileName;
};
