#include "KorbaseTestEnvironment.h"

#include "DeploymentSettings.h"
#include "RegistryComponent.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

namespace {
const QString kSettingsKey = QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO");
}

void runScript(const QString &path, const QString &script)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open test database");
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test script failed: " + text);
}

KorbaseTestEnvironment::KorbaseTestEnvironment()
{
    m_env.copyFromBuiltProgram(DeploymentSettings::fileName());
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("QEL\\DXO"));
    setClientsDBLocation(QString());
}

QString KorbaseTestEnvironment::programFile(const QString &name) const
{
    return QDir(m_env.programDir()).filePath(name);
}

void KorbaseTestEnvironment::setClientsDBLocation(const QString &path) const
{
    RegistryComponent::shared().KeyFromPath(kSettingsKey).Values().Add(QStringLiteral("ClientsDBLocation"), path);
}

void KorbaseTestEnvironment::removeClientsDBLocation() const
{
    RegistryComponent::shared().KeyFromPath(kSettingsKey).Values().Remove(QStringLiteral("ClientsDBLocation"));
}

void KorbaseTestEnvironment::useBuiltDatabases() const
{
    m_env.copyFromBuiltProgram(QStringLiteral("QEL.mde"));
    m_env.copyFromBuiltProgram(QStringLiteral("qelclients.mdb"));
}

void KorbaseTestEnvironment::buildFromSchema(const QString &fileName, const QString &schemaFolder,
                                             const QString &rows) const
{
    QFile schema(ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/sql/") + schemaFolder
                 + QStringLiteral("/00-schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema of " + schemaFolder.toStdString());
    const QString path = programFile(fileName);
    QFile::remove(path);
    runScript(path, QString::fromUtf8(schema.readAll()));
    runScript(path, rows);
}
