#pragma once

#include "OldTable.h"

#include <QStringList>

// Read access to the old-format client database: which tables it holds and the rows of one.
// The import works through this, so its copy rules are tested without Jet files.
class OldDatabaseReader {
public:
    virtual ~OldDatabaseReader() = default;

    // The user tables, system tables left out.
    virtual QStringList tableNames() const = 0;
    // Every row of the table named (letter case ignored); an error naming the table when the
    // file has none of that name.
    virtual OldTable readTable(const QString &name) const = 0;
};
