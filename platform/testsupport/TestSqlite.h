#pragma once

#include <QString>

// Runs an SQL script on the SQLite file at `path`, creating the file when needed; throws
// std::runtime_error with SQLite's message when a statement fails. For building fixtures.
void runSqlScript(const QString &path, const QString &script);

// Runs the SQL file `relativePath` of the source tree ("resources/sql/...") on `path`.
void runSqlSourceFile(const QString &path, const QString &relativePath);
