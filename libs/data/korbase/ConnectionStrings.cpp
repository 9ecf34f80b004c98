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
    const QString dir = QDir::cleanPath(ProgramFolder::path());
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
           + ConnectionString::quoteValue(dir + QStringLiteral("/QEL.mde")) + QStringLiteral(";")
           + QStringLiteral("User ID=") + ConnectionString::quoteValue(settings.workgroupUser())
           + QStringLiteral(";Password=") + ConnectionString::quoteValue(settings.workgroupPassword())
           + QStringLiteral(";Jet OLEDB:System database=")
           + ConnectionString::quoteValue(dir + QStringLiteral("/QEL.mdw")) + QStringLiteral(";");
}

QString clientDatabasePath()
{
    const QString location = VariantConvert::toText(RegistryComponent::shared()
                                                        .KeyFromPath(DxoSettingsKey::userPath())
                                                        .Values()
                                                        .Item(QStringLiteral("ClientsDBLocation"))
                                                        .Value());
    if (!location.isEmpty())
        return location;
    return QDir::cleanPath(ProgramFolder::path()) + QStringLiteral("/qelclients.mdb");
}

QString clientDatabase()
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
           + ConnectionString::quoteValue(clientDatabasePath());
}

}
