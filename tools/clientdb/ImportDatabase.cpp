#include "ImportDatabase.h"

#include "DxoError.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {
const QString kSource = QStringLiteral("KORUPDATE");

struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    default:
        return QVariant();
    }
}

int bind(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}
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
    m_inTransaction = true;
}

void ImportDatabase::commit()
{
    execute(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

QList<QVariantList> ImportDatabase::query(const QString &sql, const QVariantList &values)
{
    const QByteArray text = sql.toUtf8();
    Statement s;
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &s.stmt, nullptr) != SQLITE_OK)
        fail();
    for (int i = 0; i < values.size(); ++i) {
        if (bind(s.stmt, i + 1, values.at(i)) != SQLITE_OK)
            fail();
    }
    QList<QVariantList> rows;
    const int columns = sqlite3_column_count(s.stmt);
    for (;;) {
        const int rc = sqlite3_step(s.stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail();
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(columnValue(s.stmt, c));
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
    throw DxoError(ErrorNumber::DatabaseError, kSource, QString::fromUtf8(sqlite3_errmsg(m_db)));
}
