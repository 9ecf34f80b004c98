/*
 * Sets up a test's program folder through ScopedTestEnvironment. It copies the built deployment
 * settings file in and makes sure the settings key exists with an empty ClientsDBLocation. On
 * request it copies the built databases, or builds one with the sqlite3 library from a schema
 * script followed by rows.
 */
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

KorbaseTestEnvironment::KorbaseTestEnvironment()
{
    m_env.copyFromBuiltProgram(DeploymentSettings::fileName());
    // The key is created before setClientsDBLocation writes a value under kSettingsKey.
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
    // A missing schema file ends the set-up with std::runtime_error rather than a DxoError.
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema of " + schemaFolder.toStdString());
    const QString path = programFile(fileName);
    // The old file is removed so the schema script runs on a new database, not on top of copied
    // tables.
    QFile::remove(path);
    // Schema first, then rows, so the rows go into the tables and collations the schema declares.
    runScript(path, QString::fromUtf8(schema.readAll()));
    runScript(path, rows);
}
