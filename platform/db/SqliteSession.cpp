#include "SqliteSession.h"

#include "DbErrors.h"
#include "JetSqlDialect.h"
#include "SqliteSchemaKeeper.h"
#include "SqliteValues.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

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
}

std::unique_ptr<SqliteSession> SqliteSession::open(const QString &path, ConnectMode mode)
{
    // SQLite would create a missing file; the databases are only ever opened, never made here.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        throw DbErrors::fileNotFound(path);

    const QByteArray nativePath = QFile::encodeName(file.absoluteFilePath());
    // Read-only connections share the parsed schema and the pages read (SqliteSchemaKeeper).
    const bool shared = mode == ConnectMode::Read && SqliteSchemaKeeper::join(nativePath);
    const int flags =
        (mode == ConnectMode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | (shared ? SQLITE_OPEN_SHAREDCACHE : 0);
    sqlite3 *db = nullptr;
    // An absolute path never reads as a "file:" URI.
    const int rc = sqlite3_open_v2(nativePath.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const DxoError error = db ? engineError(db) : DbErrors::fileNotFound(path);
        sqlite3_close(db);
        if (shared)
            SqliteSchemaKeeper::leave(nativePath);
        throw error;
    }
    std::unique_ptr<SqliteSession> session(new SqliteSession(db));
    if (shared)
        session->m_sharedPath = nativePath;
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    session->run(QStringLiteral("PRAGMA schema_version"));
    if (mode == ConnectMode::ReadWrite) {
        // Rollback journal, never WAL: the client database may sit on a network drive.
        session->run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    return session;
}

SqliteSession::~SqliteSession()
{
    sqlite3_close_v2(m_db);
    if (!m_sharedPath.isEmpty())
        SqliteSchemaKeeper::leave(m_sharedPath);
}

StatementResult SqliteSession::run(const QString &sql)
{
    const QByteArray text = JetSqlDialect::toSqlite(sql).toUtf8();
    SqliteValues::StatementGuard guard;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &guard.stmt, &tail) != SQLITE_OK)
        throw engineError(m_db);
    if (!guard.stmt)
        throw DbErrors::commandTextNotSet();
    if (!onlySeparatorsLeft(tail))
        throw DbErrors::trailingCharacters();

    StatementResult result;
    const int columns = sqlite3_column_count(guard.stmt);
    for (int c = 0; c < columns; ++c)
        result.columns.append(QString::fromUtf8(sqlite3_column_name(guard.stmt, c)));
    for (;;) {
        const int rc = sqlite3_step(guard.stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw engineError(m_db);
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(SqliteValues::column(guard.stmt, c));
        result.rows.append(std::move(row));
    }
    if (columns == 0 || sqlite3_stmt_readonly(guard.stmt) == 0)
        result.recordsAffected = sqlite3_changes64(m_db);
    result.lastInsertId = sqlite3_last_insert_rowid(m_db);
    return result;
}
