/*
 * Builds and swaps SQLite test fixtures. runSqlScript runs SQL text on a file through its own
 * short-lived connection, and runSqlSourceFile first reads the script from the source tree.
 * copyOverInPlace overwrites one database file with the bytes of another of equal size, keeping
 * the target's header counters and moving its modification time forward.
 */
#include "TestSqlite.h"

#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

void runSqlScript(const QString &path, const QString &script)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        // sqlite3_open_v2 may hand back a handle even when it fails, so the handle is closed
        // before the throw.
        sqlite3_close(db);
        throw std::runtime_error("cannot open the test database " + path.toStdString());
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it. The connection is closed before the
    // result is checked, so a failing script leaves no connection open.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test script failed: " + text);
}

void runSqlSourceFile(const QString &path, const QString &relativePath)
{
    QFile file(QDir(ScopedTestEnvironment::sourceDir()).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    runSqlScript(path, QString::fromUtf8(file.readAll()));
}

void copyOverInPlace(const QString &replacement, const QString &path)
{
    QFile from(replacement);
    QFile to(path);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + replacement.toStdString() + " or " + path.toStdString());
    QByteArray bytes = from.readAll();
    const QByteArray replaced = to.readAll();
    to.close();
    // Fewer than 100 bytes cannot hold an SQLite header, and the header offsets used below need
    // one.
    if (bytes.size() != replaced.size() || bytes.size() < 100)
        throw std::runtime_error("not two databases of one size: " + replacement.toStdString());
    // The file change counter (offset 24) and the version it is valid for (offset 92).
    for (const qsizetype counter : {24, 92})
        bytes.replace(counter, 4, replaced.mid(counter, 4));

    // The stat runs before the write, because the write would move the modification time on its
    // own.
    struct stat before;
    if (::stat(QFile::encodeName(path).constData(), &before) != 0)
        throw std::runtime_error("cannot stat " + path.toStdString());
    // Opening WriteOnly truncates and rewrites the existing file instead of replacing it, so the
    // inode stays the same.
    if (!to.open(QIODevice::WriteOnly) || to.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    to.close();
    // UTIME_OMIT leaves the access time alone. The new modification time is the old one plus one
    // second, with the nanoseconds kept: an old time of 100.5 s becomes 101.5 s.
    timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    times[1].tv_sec += 1;
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        throw std::runtime_error("cannot set the times of " + path.toStdString());
}
