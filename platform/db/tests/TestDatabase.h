#pragma once

#include <QString>

// Makes a SQLite file at `path` holding what `script` creates (test set-up only).
void createTestDatabase(const QString &path, const QString &script);

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" and `path`.
QString jetConnectionString(const QString &path);
