/*
 * Serves tables from an in-memory list in place of an old-format file, matching names
 * case-insensitively. table() gives a test a mutable reference to edit and throws logic_error when
 * the name is missing. readTable returns a copy, or throws the DxoError that the import expects
 * for a missing table.
 */
#include "FakeOldDatabase.h"

#include "DxoError.h"

#include <stdexcept>

OldTable &FakeOldDatabase::table(const QString &name)
{
    for (OldTable &t : m_tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    throw std::logic_error("no such fake table");
}

QStringList FakeOldDatabase::tableNames() const
{
    QStringList names;
    for (const OldTable &t : m_tables)
        names.append(t.name);
    return names;
}

OldTable FakeOldDatabase::readTable(const QString &name) const
{
    for (const OldTable &t : m_tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    throw DxoError(ErrorNumber::TableNotFound, QStringLiteral("KORUPDATE"),
                   QStringLiteral("qelclients.mde has no table \"%1\".").arg(name));
}
