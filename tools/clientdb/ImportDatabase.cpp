/*
 * Opens an existing SQLite client database read-write and runs statements with bound values on it,
 * raising DxoError when opening fails or when preparing, binding or stepping a statement fails.
 * The constructor refuses a missing path before SQLite could create a file, and sets a busy
 * timeout so statements wait for another connection's lock. query prepares, binds by position and
 * steps through every row, collecting each as a list of variants; execute is query with the rows
 * dropped. begin and commit go through execute, and a flag tells the destructor whether a
 * transaction is still open and must be rolled back.
 */
#include "ImportDatabase.h"

#include "DxoError.h"
#include "SqliteValues.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {
const QString kSource = QStringLiteral("KORUPDATE");

}

ImportDatabase::ImportDatabase(const QString &path)
{
    // SQLite would make a missing file; the client database is only ever opened.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        throw DxoError(ErrorNumber::FileError, kSource,
                       QStringLiteral("The client/patient database %1 does not exist.").arg(path));
    if (sqlite3_open_v2(QFile::encodeName(file.absoluteFilePath()).constData(), &m_db, SQLITE_OPEN_READWRITE,
                        nullptr)
        != SQLITE_OK) {
        // A null handle here means SQLite could not even allocate one; any other failed open still
        // returns a handle that carries the message and must be closed.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DxoError(ErrorNumber::DatabaseError, kSource,
                       QStringLiteral("The client/patient database cannot be opened: %1").arg(message));
    }
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
}

ImportDatabase::~ImportDatabase()
{
    if (m_inTransaction)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

void ImportDatabase::begin()
{
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    // Set only after BEGIN succeeded, so a refused BEGIN leaves nothing for the destructor to roll
    // back.
    m_inTransaction = true;
}

void ImportDatabase::commit()
{
    // If COMMIT throws, the flag stays true and the destructor rolls the transaction back.
    execute(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

QList<QVariantList> ImportDatabase::query(const QString &sql, const QVariantList &values)
{
    const QByteArray text = sql.toUtf8();
    SqliteValues::StatementGuard s;
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &s.stmt, nullptr) != SQLITE_OK)
        fail();
    for (int i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] binds to the first "?".
        if (SqliteValues::bind(s.stmt, i + 1, values.at(i)) != SQLITE_OK)
            fail();
    }
    QList<QVariantList> rows;
    const int columns = sqlite3_column_count(s.stmt);
    for (;;) {
        const int rc = sqlite3_step(s.stmt);
        if (rc == SQLITE_DONE)
            break;
        // Any code other than ROW or DONE, such as BUSY after the timeout, raises instead of
        // returning the rows collected so far.
        if (rc != SQLITE_ROW)
            fail();
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(SqliteValues::column(s.stmt, c));
        rows.append(std::move(row));
    }
    return rows;
}

void ImportDatabase::execute(const QString &sql, const QVariantList &values)
{
    query(sql, values);
}

void ImportDatabase::fail() const
{
    // Reports the message of the last failed call on this connection.
    throw DxoError(ErrorNumber::DatabaseError, kSource, QString::fromUtf8(sqlite3_errmsg(m_db)));
}
