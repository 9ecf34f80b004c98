#pragma once

#include <QString>

// Runs an SQL script on the SQLite file at `path`, creating the file when needed; throws
// std::runtime_error with SQLite's message when a statement fails. For building fixtures.
void runSqlScript(const QString &path, const QString &script);

// Runs the SQL file `relativePath` of the source tree ("resources/sql/...") on `path`.
void runSqlSourceFile(const QString &path, const QString &relativePath);

// Writes the bytes of the SQLite file `replacement` over the file at `path` in place, as a
// backup restored with cp: the file keeps its inode, and `replacement` must have its size.
// The header's change counters are kept as the replaced file had them, so that SQLite alone
// cannot tell the contents apart; the modification time is set a second past the replaced
// file's, so that it moves even where the file system's clock is coarser than the test.
void copyOverInPlace(const QString &replacement, const QString &path);
