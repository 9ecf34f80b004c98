#pragma once

#include <QString>

// Checks a file before it may become the drug database: it must be a sound SQLite database
// whose versionInfo table has a row with a version (a number), a build (a 16-bit whole
// number) and a copyright, since the program reads those at every start.
class DrugDatabaseFile {
public:
    // Empty when the file passes; otherwise what is wrong with it.
    static QString problemWith(const QString &path);
};
