/*
 * Wraps one SQLite connection for building a generated file. The constructor opens or creates the
 * file, exec and execFile run SQL text, and Insert prepares one statement on that connection and
 * runs it once per row. Every SQLite failure goes through fail, which throws a std::runtime_error
 * carrying the connection's latest SQLite message.
 */
#include "SqliteWriter.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

SqliteWriter::SqliteWriter(const QString &path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        fail("cannot create the database");
    // A generated file is made again whenever it is needed: no waiting for the disk.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

SqliteWriter::~SqliteWriter() { sqlite3_close(m_db); }

void SqliteWriter::exec(const QString &sql)
{
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("statement failed");
}

void SqliteWriter::execFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    exec(QString::fromUtf8(file.readAll()));
}

void SqliteWriter::fail(const char *what) const
{
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(m_db));
}

SqliteWriter::Insert::Insert(SqliteWriter &db, const char *sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db.m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        db.fail("cannot prepare an insert");
}

SqliteWriter::Insert::~Insert() { sqlite3_finalize(m_stmt); }

SqliteWriter::Insert &SqliteWriter::Insert::bind(int value)
{
    // SQLite numbers parameters from 1, so the pre-increment makes the first bind fill parameter
    // 1; values must be bound in the order of the statement's placeholders.
    sqlite3_bind_int(m_stmt, ++m_column, value);
    return *this;
}

SqliteWriter::Insert &SqliteWriter::Insert::bind(const QString &value)
{
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text now, because `text` is destroyed when this
    // method returns.
    sqlite3_bind_text(m_stmt, ++m_column, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

void SqliteWriter::Insert::run()
{
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        m_db.fail("insert failed");
    // Resetting the statement and the column count lets the same prepared statement take the next
    // row; the old bindings stay in place until they are bound again.
    sqlite3_reset(m_stmt);
    m_column = 0;
}
