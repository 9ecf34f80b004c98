/*
 * Gives each kormove test its own program folder through the ScopedTestEnvironment member, and
 * sets the machine-wide QEL\DXO key to an empty ClientsDBLocation before any test code runs. The
 * make helpers write candidate files into that folder and return their paths. The static readers
 * open an existing file read-only through the Db guard and query sqlite_master or a COUNT(*).
 * recordedLocation reads the setting back. Tests call these helpers after the code under test
 * runs, to see what it left on disk and in the settings.
 */
#include "KormoveTestFolder.h"

#include "TestSqlite.h"

#include "DxoError.h"
#include "RegistryComponent.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

namespace {
// Closes the handle when the reader leaves scope, on every return path; an open that fails throws
// instead of handing back a handle.
struct Db {
    sqlite3 *db = nullptr;
    Db(const QString &path, int flags)
    {
        // The readers pass SQLITE_OPEN_READONLY, so a path that does not exist fails here rather
        // than being created as an empty database.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open test database");
    }
    ~Db() { sqlite3_close(db); }
};
}

KormoveTestFolder::KormoveTestFolder()
{
    // Adds the QEL\DXO subkey first, because the next statement looks the key up by its full path.
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("QEL\\DXO"));
    // The value starts empty, so a test can tell whether the code under test wrote a location.
    RegistryComponent::shared()
        .KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
        .Values()
        .Add(QStringLiteral("ClientsDBLocation"), QString());
}

QString KormoveTestFolder::file(const QString &name) const
{
    // Every helper path lies inside the per-test program folder; the "folder" case passes an empty
    // name to get the folder itself.
    return QDir(m_env.programDir()).filePath(name);
}

QString KormoveTestFolder::makeDatabase(const QString &name, const QString &script) const
{
    const QString path = file(name);
    // If the path already exists, the script runs on that file; this is how probed.mdb gains
    // TempTbl beside its clients table.
    runSqlScript(path, script);
    return path;
}

QString KormoveTestFolder::makeClientDatabase(const QString &name) const
{
    // One clients table with a single row, Client_ID 1, which is the smallest file the tests treat
    // as a client database.
    return makeDatabase(name, QStringLiteral("CREATE TABLE clients (Client_ID INTEGER PRIMARY KEY, Name TEXT);"
                                             "INSERT INTO clients VALUES (1, 'Demo Client');"));
}

QString KormoveTestFolder::makeTextFile(const QString &name) const
{
    const QString path = file(name);
    QFile text(path);
    // Throws if the file cannot be written, so a test never receives a path to a file that does
    // not exist.
    if (!text.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write test file");
    // Comma-separated text, so the file carries an .mdb name but holds no SQLite header.
    text.write("Name,Address\nSmith,1 Main Street\n");
    return path;
}

QVariant KormoveTestFolder::recordedLocation()
{
    try {
        return RegistryComponent::shared()
            .KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
            .Values()
            .Item(QStringLiteral("ClientsDBLocation"))
            .Value();
    } catch (const DxoError &) {
        // A missing key or value comes back as an invalid QVariant, which never equals
        // QVariant(path) in the window test.
        return {};
    }
}

QStringList KormoveTestFolder::tablesOf(const QString &path)
{
    Db db(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt *stmt = nullptr;
    // Sorted by name, so callers can compare the result against a fixed QStringList.
    sqlite3_prepare_v2(db.db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
    QStringList names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return names;
}

qint64 KormoveTestFolder::rowCount(const QString &path, const QString &table)
{
    Db db(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt *stmt = nullptr;
    // The table name is pasted into the SQL as given; any step that yields no row, such as a
    // statement that failed to prepare, gives -1 instead of a count.
    sqlite3_prepare_v2(db.db, ("SELECT COUNT(*) FROM " + table.toStdString()).c_str(), -1, &stmt, nullptr);
    const qint64 n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
}
