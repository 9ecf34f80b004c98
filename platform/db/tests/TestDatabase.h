#pragma once

#include "TestSqlite.h"

#include <QString>

// Makes a SQLite file at `path` holding what `script` creates (test set-up only).

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" and `path`.
QString jetConnectionString(const QString &path);
