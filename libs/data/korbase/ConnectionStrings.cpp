/*
 * Builds the drug and client connection strings from the program folder, the per-user
 * ClientsDBLocation value and the deployment's workgroup credentials. Each value goes through
 * ConnectionString::quoteValue.
 */
#include "ConnectionStrings.h"

#include "ConnectionString.h"
#include "DeploymentSettings.h"
#include "DxoSettingsKey.h"
#include "ProgramFolder.h"
#include "RegistryComponent.h"
#include "VariantConvert.h"

#include <QDir>

namespace ConnectionStrings {

QString drugDatabase()
{
    const DeploymentSettings settings = DeploymentSettings::current();
    const QString dir = ProgramFolder::path();
    // Every drug query makes one: the text is put together again only when the folder or
    // the credentials change.
    thread_local struct {
        QString dir, user, password, text;
    } last;
    // An empty cached text means nothing has been built yet on this thread, so the first call
    // always builds.
    if (!last.text.isEmpty() && last.dir == dir && last.user == settings.workgroupUser()
        && last.password == settings.workgroupPassword())
        return last.text;
    // cleanPath drops a trailing separator, so the file names are joined with exactly one "/".
    const QString cleanDir = QDir::cleanPath(dir);
    last = {dir, settings.workgroupUser(), settings.workgroupPassword(),
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
                + ConnectionString::quoteValue(cleanDir + QStringLiteral("/QEL.mde")) + QStringLiteral(";")
                + QStringLiteral("User ID=") + ConnectionString::quoteValue(settings.workgroupUser())
                + QStringLiteral(";Password=") + ConnectionString::quoteValue(settings.workgroupPassword())
                + QStringLiteral(";Jet OLEDB:System database=")
                + ConnectionString::quoteValue(cleanDir + QStringLiteral("/QEL.mdw")) + QStringLiteral(";")};
    return last.text;
}

QString clientDatabasePath()
{
    const QString location = VariantConvert::toText(RegistryComponent::shared()
                                                        .KeyFromPath(DxoSettingsKey::userPath())
                                                        .Values()
                                                        .Item(QStringLiteral("ClientsDBLocation"))
                                                        .Value());
    // An empty value counts as unset and falls back to the program folder.
    if (!location.isEmpty())
        return location;
    return QDir::cleanPath(ProgramFolder::path()) + QStringLiteral("/qelclients.mdb");
}

QString clientDatabase()
{
    // This string carries no credentials, and its path is read again on every call.
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
           + ConnectionString::quoteValue(clientDatabasePath());
}

}
