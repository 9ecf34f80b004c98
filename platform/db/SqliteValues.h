#pragma once

#include <QVariant>

struct sqlite3_stmt;

// Moving values between SQLite statements and QVariants, the one way every SQLite user of
// ours does it: integers as 64-bit, texts as UTF-8, Null as a null QVariant.
namespace SqliteValues {

QVariant column(sqlite3_stmt *stmt, int column);
// Binds `value` to parameter `index` (1-based); returns SQLite's result code.
int bind(sqlite3_stmt *stmt, int index, const QVariant &value);

// Finalizes its statement on every way out of a scope.
struct StatementGuard {
    sqlite3_stmt *stmt = nullptr;
    StatementGuard() = default;
    StatementGuard(const StatementGuard &) = delete;
    StatementGuard &operator=(const StatementGuard &) = delete;
    ~StatementGuard();
};

}
