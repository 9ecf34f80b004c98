#pragma once

#include "ScopedTestEnvironment.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

#include <stdexcept>

// Drug databases and update feeds for the update tests: a program folder of its own with a
// drug database "QEL.mde", and a feed folder to publish newer ones in.
namespace UpdateFeedFixture {

inline void runSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open test database");
    }
    char *message = nullptr;
    const int status = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (status != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + text);
}

// A drug database with one drug and the version record given.
inline QByteArray makeDrugDatabase(const QString &path, const QString &version, const QString &build,
                                   const QString &copyright = QStringLiteral("Test drug data"))
{
    QFile::remove(path);
    runSql(path, QStringLiteral("CREATE TABLE versionInfo (version TEXT, build TEXT, copyright TEXT);"
                                "INSERT INTO versionInfo VALUES ('%1', '%2', '%3');"
                                "CREATE TABLE Drugs (DrugID INTEGER PRIMARY KEY, Generic_Name TEXT);"
                                "INSERT INTO Drugs VALUES (1, 'Amoxicillin');")
                     .arg(version, build, copyright));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline QByteArray manifestJson(const QString &version, int build, const QString &file, qint64 size, const QString &sha256)
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("build"), build);
    object.insert(QStringLiteral("file"), file);
    object.insert(QStringLiteral("size"), double(size));
    object.insert(QStringLiteral("sha256"), sha256);
    return QJsonDocument(object).toJson();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

// What a feed publishes: the database bytes and the manifest describing them (which a test
// may then spoil).
struct Publication {
    QByteArray database;
    QByteArray manifest;
};

// A drug database of that version and build, with a correct manifest.
inline Publication publication(const QString &workFolder, const QString &version, int build,
                               const QString &fileName = QStringLiteral("QEL-new.mde"))
{
    const QString path = QDir(workFolder).filePath(QStringLiteral("publication.mde"));
    Publication result;
    result.database = makeDrugDatabase(path, version, QString::number(build));
    QFile::remove(path);
    result.manifest = manifestJson(version, build, fileName, result.database.size(), sha256Hex(result.database));
    return result;
}

inline void publishToFolder(const QString &feedFolder, const Publication &publication,
                            const QString &fileName = QStringLiteral("QEL-new.mde"))
{
    writeFile(QDir(feedFolder).filePath(QStringLiteral("manifest.json")), publication.manifest);
    writeFile(QDir(feedFolder).filePath(fileName), publication.database);
}

// The files of a folder, hidden ones included (a download left behind would show here).
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}
