#include "SqliteSession.h"

#include "DbErrors.h"
#include "JetSqlDialect.h"
#include "SqliteValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <random>
#include <thread>

namespace {
DxoError engineError(sqlite3 *db)
{
    return DbErrors::fromEngineMessage(QString::fromUtf8(sqlite3_errmsg(db)));
}

// True when only blanks and semicolons follow the first statement.
bool onlySeparatorsLeft(const char *tail)
{
    for (; tail && *tail; ++tail) {
        const char c = *tail;
        if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

// Waits out another connection's lock in short, uneven steps until the busy time-out. SQLite's
// own handler backs off to 100 ms between tries, and a writer waiting that long can miss
// every short gap between the transactions of busy neighbours until its time is up.
int waitForLock(void *, int tries)
{
    using Clock = std::chrono::steady_clock;
    static thread_local Clock::time_point waitingSince;
    static thread_local std::minstd_rand jitter{std::random_device{}()};
    if (tries == 0)
        waitingSince = Clock::now();
    else if (Clock::now() - waitingSince >= std::chrono::milliseconds(SqliteSession::BusyTimeoutMs))
        return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(500 + jitter() % 3000));
    return 1;
}

// Statements that change the database and may run inside a transaction (PRAGMA and VACUUM
// may not).
bool writesInTransaction(const QByteArray &text)
{
    static const QList<QByteArray> writers{"INSERT", "UPDATE", "DELETE", "REPLACE", "CREATE", "DROP", "ALTER"};
    const QByteArray trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && std::isalpha(static_cast<unsigned char>(trimmed.at(end))))
        ++end;
    return writers.contains(trimmed.left(end).toUpper());
}
}

// The file name handed to SQLite. The client database is opened for every statement, so the
// name made for an absolute path is kept (a relative one depends on the working folder).
QByteArray SqliteSession::nativePathOf(const QString &path)
{
    thread_local struct {
        QString path;
        QByteArray native;
    } last;
    if (last.path == path && !path.isEmpty())
        return last.native;
    const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (QDir::isAbsolutePath(path))
        last = {path, native};
    return native;
}

std::unique_ptr<SqliteSession> SqliteSession::open(const QString &path, ConnectMode mode)
{
    // SQLite would create a missing file; the databases are only ever opened, never made here.
    // Whatever changes after this look, the next use sees as a change and opens afresh.
    const QByteArray nativePath = nativePathOf(path);
    const std::optional<FileStamp> identity = path.isEmpty() ? std::nullopt : FileStamp::of(nativePath);
    if (!identity || !identity->isRegularFile())
        throw DbErrors::fileNotFound(path);

    const int flags = mode == ConnectMode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    sqlite3 *db = nullptr;
    // An absolute path never reads as a "file:" URI.
    const int rc = sqlite3_open_v2(nativePath.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const DxoError error = db ? engineError(db) : DbErrors::fileNotFound(path);
        sqlite3_close(db);
        throw error;
    }
    std::unique_ptr<SqliteSession> session(new SqliteSession(db, nativePath));
    session->m_identity = identity;
    sqlite3_busy_handler(db, waitForLock, nullptr);
    // Run directly: neither needs the dialect's translation nor a result.
    session->runPlain("PRAGMA schema_version");
    if (mode == ConnectMode::ReadWrite) {
        // Rollback journal, never WAL: the client database may sit on a network drive.
        session->runPlain("PRAGMA journal_mode=DELETE");
    }
    return session;
}

SqliteSession::~SqliteSession()
{
    sqlite3_close_v2(m_db);
}

bool SqliteSession::keepable() const
{
    return !m_failed && sqlite3_get_autocommit(m_db) != 0;
}

bool SqliteSession::reusable() const
{
    return keepable() && m_identity && FileStamp::of(m_path) == m_identity;
}

void SqliteSession::runPlain(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_failed = true;
        throw engineError(m_db);
    }
}

StatementResult SqliteSession::run(const QString &sql)
{
    const QByteArray text = JetSqlDialect::toSqliteUtf8(sql);
    SqliteValues::StatementGuard guard;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &guard.stmt, &tail) != SQLITE_OK) {
        m_failed = true;
        throw engineError(m_db);
    }
    if (!guard.stmt)
        throw DbErrors::commandTextNotSet();
    if (!onlySeparatorsLeft(tail))
        throw DbErrors::trailingCharacters();

    if (sqlite3_stmt_readonly(guard.stmt) != 0 || sqlite3_get_autocommit(m_db) == 0 || !writesInTransaction(text))
        return step(guard.stmt);
    runPlain("BEGIN IMMEDIATE");
    try {
        StatementResult result = step(guard.stmt);
        sqlite3_reset(guard.stmt); // a statement still stepping would keep COMMIT from ending
        runPlain("COMMIT");
        return result;
    } catch (...) {
        if (sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

StatementResult SqliteSession::step(sqlite3_stmt *statement)
{
    StatementResult result;
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c)
        result.columns.append(QString::fromUtf8(sqlite3_column_name(statement, c)));
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            m_failed = true;
            throw engineError(m_db);
        }
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(SqliteValues::column(statement, c));
        result.rows.append(std::move(row));
    }
    if (columns == 0 || sqlite3_stmt_readonly(statement) == 0)
        result.recordsAffected = sqlite3_changes64(m_db);
    result.lastInsertId = sqlite3_last_insert_rowid(m_db);
    return result;
}
