/*
 * Registers the drug-database query, read-only with a session kept per thread. Its createRS checks
 * the token, then opens and shows any error in a box.
 */
#include "rsGenerator.h"

#include "ClassCode.h"
#include "ConnectionStrings.h"
#include "DatabaseErrorBox.h"

DXO_REGISTER_CLASS("KORBASE.rsGenerator", rsGenerator);

rsGenerator::rsGenerator()
    : m_core(ConnectionStrings::drugDatabase(), ConnectMode::Read, QueryCore::Session::KeptPerThread)
{
}

void rsGenerator::createRS(const QString &ClassCode)
{
    RequireValidClassCode(ClassCode, m_core.sql().size());
    if (const std::optional<DxoError> error = m_core.openRunningOn())
        ShowDatabaseError(*error, m_core.sql());
}
