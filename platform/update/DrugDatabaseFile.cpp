/*
 * Opens a file read-only as an SQLite database and decides whether it can serve as a drug
 * database. The constructor stores a phrase naming the first problem found, or an empty string
 * when there is none. The checks run in order: the file opens, quick_check reports "ok",
 * versionInfo can be read with a row whose three columns are not NULL, and the version and build
 * convert as numbers. Database and Statement release their SQLite handles when their scope ends.
 */
#include "DrugDatabaseFile.h"

#include "DxoError.h"
#include "VariantConvert.h"

#include <QFile>
#include <QVariant>

#include <sqlite3.h>

namespace {

class Database {
public:
    explicit Database(const QString &path)
    {
        m_status = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    // sqlite3_open_v2 usually returns a handle even when opening fails, so it is closed whatever
    // the status was.
    ~Database() { sqlite3_close(m_db); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool opened() const { return m_status == SQLITE_OK; }
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    int m_status = SQLITE_ERROR;
};

class Statement {
public:
    Statement(sqlite3 *db, const char *sql) { m_status = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_status == SQLITE_OK; }
    // An unprepared statement is never stepped and reads as having no row.
    bool row() { return prepared() && sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)));
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_status = SQLITE_ERROR;
};

}

DrugDatabaseFile::DrugDatabaseFile(const QString &path)
{
    // In the body: check() also sets the version record, which the member initialisers would reset.
    m_problem = check(path);
}

QString DrugDatabaseFile::check(const QString &path)
{
    Database db(path);
    if (!db.opened())
        return QStringLiteral("it cannot be opened as a database");
    {
        // The inner scope finalizes this statement as soon as its first row has been read.
        Statement check(db.handle(), "PRAGMA quick_check");
        // A sound database gives a single row "ok"; any other first row describes damage.
        if (!check.row() || check.text(0) != QLatin1String("ok"))
            return QStringLiteral("it is not a sound database");
    }
    Statement version(db.handle(), "SELECT version, build, copyright FROM versionInfo");
    if (!version.prepared())
        return QStringLiteral("it has no version record");
    if (!version.row())
        return QStringLiteral("its version record is empty");
    if (version.isNull(0) || version.isNull(1) || version.isNull(2))
        return QStringLiteral("its version record is incomplete");
    // The version is stored before the build is converted, so a bad build leaves m_version already
    // set.
    try {
        m_version = VariantConvert::toDouble(QVariant(version.text(0)));
        m_build = VariantConvert::toInt16(QVariant(version.text(1)));
    } catch (const DxoError &) {
        return QStringLiteral("its version record does not hold a version number and a build number");
    }
    return QString();
}
