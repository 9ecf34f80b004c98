/*
 * Builds the server query's connection string from the deployment settings' server user and
 * password. Its createRS checks the token, then opens, then shows any open error in a box.
 */
#include "adminRsGenerator.h"

#include "ClassCode.h"
#include "ConnectionString.h"
#include "DatabaseErrorBox.h"
#include "DeploymentSettings.h"

DXO_REGISTER_CLASS("KORBASE.adminRsGenerator", adminRsGenerator);

// m_core is declared after the four string fields, so they already hold their values when
// connectionString() runs here. Declaring m_core above them would build the string from empty
// fields.
adminRsGenerator::adminRsGenerator()
    : m_userName(DeploymentSettings::current().serverUser()),
      m_password(DeploymentSettings::current().serverPassword()),
      m_core(connectionString(), ConnectMode::ReadWrite, QueryCore::Session::OwnPerQuery)
{
}

QString adminRsGenerator::connectionString() const
{
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Password=")
           + ConnectionString::quoteValue(m_password) + QStringLiteral(";") + QStringLiteral("User ID=")
           + ConnectionString::quoteValue(m_userName) + QStringLiteral(";Initial Catalog=")
           + ConnectionString::quoteValue(m_catalog) + QStringLiteral(";") + m_dataSource;
}

void adminRsGenerator::createRS(const QString &ClassCode)
{
    RequireValidClassCode(ClassCode, m_core.sql().size());
    if (const std::optional<DxoError> error = m_core.openRunningOn())
        ShowDatabaseError(*error, m_core.sql());
}
