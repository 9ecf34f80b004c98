#pragma once

#include "OldDatabaseReader.h"

#include <QList>

// An old-format database held in memory, for the import's tests.
class FakeOldDatabase : public OldDatabaseReader {
public:
    void add(const OldTable &table) { m_tables.append(table); }
    OldTable &table(const QString &name);

    QStringList tableNames() const override;
    OldTable readTable(const QString &name) const override;

private:
    QList<OldTable> m_tables;
};
