#pragma once

#include "ConnectMode.h"
#include "DbSession.h"

#include <QByteArray>

#include <memory>

struct sqlite3;

// An open SQLite file behind the Jet provider. Statements arrive in the Jet dialect and
// are translated before they run (JetSqlDialect).
class SqliteSession : public DbSession {
public:
    // Opens an existing database file, read-only or read-write; never creates one. The file
    // is read once here, so a file that is not a database fails now and not at the first query.
    static std::unique_ptr<SqliteSession> open(const QString &path, ConnectMode mode);

    ~SqliteSession() override;
    SqliteSession(const SqliteSession &) = delete;
    SqliteSession &operator=(const SqliteSession &) = delete;

    // Runs exactly one statement; text after it is refused.
    StatementResult run(const QString &sql) override;

    // How long a statement waits for another connection's lock before it fails.
    static constexpr int BusyTimeoutMs = 5000;

private:
    explicit SqliteSession(sqlite3 *db) : m_db(db) {}
    sqlite3 *m_db;
    QByteArray m_sharedPath; // set while the connection shares the file's cache
};
