/*
 * Records the SELECT statements an action runs by registering an SQLite auto-extension that
 * installs a statement trace on each connection opened meanwhile. The trace appends through the
 * global g_recording, so only one recording can be under way at a time. replay later runs the same
 * texts on read-only connections, opened on first use per database file and closed by the
 * destructor.
 */
#include "RecordedStatements.h"

#include "SessionCache.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {
// Points into the recording only while `of` runs; null makes the trace ignore connections that
// outlive it.
QList<RecordedStatements::Statement> *g_recording = nullptr;

int traced(unsigned kind, void *, void *statement, void *text)
{
    if (kind != SQLITE_TRACE_STMT || !g_recording)
        return 0;
    const QString sql = QString::fromUtf8(static_cast<const char *>(text)).trimmed();
    // Statements that are not queries, such as those run when a connection opens, are dropped
    // here.
    if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return 0;
    sqlite3 *db = sqlite3_db_handle(static_cast<sqlite3_stmt *>(statement));
    // The file name of the connection's "main" database tells replay which file to open.
    g_recording->append({QString::fromUtf8(sqlite3_db_filename(db, "main")), sql});
    return 0;
}

// Run by SQLite for every connection opened while the recording lasts.
int traceNewConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, nullptr);
    return SQLITE_OK;
}

using AutoExtension = void (*)();
}

RecordedStatements RecordedStatements::of(const std::function<void()> &action)
{
    RecordedStatements recorded;
    g_recording = &recorded.m_statements;
    // The same pointer is registered and later cancelled, so it has to be the identical value both
    // times.
    const auto extension = reinterpret_cast<AutoExtension>(traceNewConnection);
    // Connections kept open from before would run untraced; the traced ones are not kept after.
    SessionCache::clear();
    sqlite3_auto_extension(extension);
    // Used on both the normal and the exception path, so a throwing action leaves no extension
    // registered and no global pointer dangling.
    const auto stop = [extension] {
        sqlite3_cancel_auto_extension(extension);
        g_recording = nullptr;
        SessionCache::clear();
    };
    try {
        action();
    } catch (...) {
        stop();
        throw;
    }
    stop();
    return recorded;
}

RecordedStatements::RecordedStatements(RecordedStatements &&other) noexcept
    : m_statements(std::move(other.m_statements)), m_connections(std::move(other.m_connections))
{
    // The moved-from object must not close the handles it gave away, so its map is emptied before
    // its destructor runs.
    other.m_connections.clear();
}

RecordedStatements::~RecordedStatements()
{
    for (const auto &[database, db] : m_connections)
        sqlite3_close(db);
}

sqlite3 *RecordedStatements::connectionTo(const QString &database)
{
    const auto found = m_connections.find(database);
    if (found != m_connections.end())
        return found->second;
    sqlite3 *db = nullptr;
    // SQLite can hand back a handle even when opening fails, so it is closed before the error is
    // raised.
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + database.toStdString());
    }
    // Cached, so repeated replays reuse one connection per file.
    m_connections.emplace(database, db);
    return db;
}

void RecordedStatements::replay()
{
    for (const Statement &statement : m_statements) {
        sqlite3 *db = connectionTo(statement.database);
        const QByteArray text = statement.sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Every value read as the recordsets read it: texts into strings, numbers as numbers.
            for (int c = 0; c < columns; ++c) {
                // Texts add their character count and other values add 1 when non-zero, so every
                // column read shows up in valuesRead.
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    m_valuesRead += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                      sqlite3_column_bytes(stmt, c))
                                        .size();
                else
                    m_valuesRead += sqlite3_column_int64(stmt, c) != 0;
            }
        }
        // Each statement is finalized before the next one is prepared.
        sqlite3_finalize(stmt);
    }
}
