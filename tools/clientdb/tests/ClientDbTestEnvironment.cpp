/*
 * Gives each test a program folder holding the built deployment settings, and a per-user QEL\DXO
 * key with an empty ClientsDBLocation, then builds and reads qelclients.mdb in that folder.
 * makeCurrentDatabase runs the shipped schema and makeVersionOneDatabase runs a version-one
 * fixture; each first deletes any earlier file. run, rows and count all work through
 * clientDatabase(), so every helper targets the same file. querySql turns each result row into a
 * QVariantList typed by SQLite's storage class.
 */
#include "ClientDbTestEnvironment.h"

#include "DeploymentSettings.h"
#include "RegistryComponent.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

namespace {
// Opens read-write and creates the file if it is missing, so querying a path that does not exist
// leaves an empty database behind.
struct Db {
    sqlite3 *db = nullptr;
    explicit Db(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            != SQLITE_OK)
            throw std::runtime_error("cannot open test database");
    }
    ~Db() { sqlite3_close(db); }
};
}

QList<QVariantList> querySql(const QString &path, const QString &sql)
{
    Db db(path);
    sqlite3_stmt *stmt = nullptr;
    // A query that fails to prepare throws with SQLite's message instead of returning no rows, so
    // a mistyped test query cannot pass silently.
    if (sqlite3_prepare_v2(db.db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("test query failed: ") + sqlite3_errmsg(db.db));
    QList<QVariantList> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // Goes by each value's storage class, not the column's declared type: a stored 7
            // becomes QVariant(qint64(7)), and text or blobs fall to the default branch as UTF-8
            // strings.
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row.append(QVariant(static_cast<qint64>(sqlite3_column_int64(stmt, c))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(stmt, c)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                row.append(QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)))));
            }
        }
        rows.append(row);
    }
    sqlite3_finalize(stmt);
    return rows;
}

ClientDbTestEnvironment::ClientDbTestEnvironment()
{
    // Copies the deployment settings from the built program into the test folder, so the code
    // under test reads the same settings it ships with.
    m_env.copyFromBuiltProgram(DeploymentSettings::fileName());
    // The subkey is made first, because the value below is added through the key's full path.
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("QEL\\DXO"));
    RegistryComponent::shared()
        .KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"))
        .Values()
        .Add(QStringLiteral("ClientsDBLocation"), QString());
}

QString ClientDbTestEnvironment::programFile(const QString &name) const
{
    return QDir(m_env.programDir()).filePath(name);
}

void ClientDbTestEnvironment::makeCurrentDatabase(const QString &rows) const
{
    QFile schema(ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/sql/clientdb/00-schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the client database schema");
    // Removes any earlier file, so the schema runs on an empty database rather than on tables that
    // already exist.
    QFile::remove(clientDatabase());
    run(QString::fromUtf8(schema.readAll()));
    // An empty rows argument runs nothing after the schema.
    if (!rows.isEmpty())
        run(rows);
}

void ClientDbTestEnvironment::makeVersionOneDatabase(const QString &rows) const
{
    QFile::remove(clientDatabase());
    runSqlSourceFile(clientDatabase(), QStringLiteral("resources/sql/fixtures/clientdb-model1.sql"));
    if (!rows.isEmpty())
        run(rows);
}

void ClientDbTestEnvironment::run(const QString &script) const
{
    runSqlScript(clientDatabase(), script);
}

QList<QVariantList> ClientDbTestEnvironment::rows(const QString &sql) const
{
    return querySql(clientDatabase(), sql);
}

qint64 ClientDbTestEnvironment::count(const QString &table) const
{
    // For a table with no rows the count is still one row holding 0; an empty result would also
    // give 0, because value() on a missing index is an invalid QVariant.
    return rows(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).value(0).toLongLong();
}
