#pragma once

#include "ConnectMode.h"
#include "DbSession.h"
#include "FileStamp.h"

#include <QByteArray>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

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

    // Runs exactly one statement; text after it is refused. A statement that writes, run
    // outside a transaction, takes the write lock when it starts (BEGIN IMMEDIATE ... COMMIT):
    // a writer that first read under a shared lock could be refused at once, without waiting,
    // by another writer's pending lock.
    StatementResult run(const QString &sql) override;
    // Not after a failure, never inside a transaction.
    bool keepable() const override;
    // Keepable, and the path still names the file it opened, unchanged: a file renamed over
    // it (a drug-data update), copied over it in place (a restored backup keeps the inode and
    // may keep SQLite's own change counter), written by anyone, or given other permissions
    // is opened afresh.
    bool reusable() const override;

    // How long a statement waits for another connection's lock before it fails.
    static constexpr int BusyTimeoutMs = 5000;

private:
    static QByteArray nativePathOf(const QString &path);

    SqliteSession(sqlite3 *db, QByteArray path) : m_db(db), m_path(std::move(path)) {}
    StatementResult step(sqlite3_stmt *statement);
    void runPlain(const char *sql);

    sqlite3 *m_db;
    QByteArray m_path;
    std::optional<FileStamp> m_identity; // of the file just before it was opened
    bool m_failed = false;
};
