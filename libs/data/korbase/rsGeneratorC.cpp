/*
 * Registers the client-database query, which opens after the token check and lets open failures
 * reach the caller.
 */
#include "rsGeneratorC.h"

#include "ClassCode.h"
#include "ConnectionStrings.h"

DXO_REGISTER_CLASS("KORBASE.rsGeneratorC", rsGeneratorC);

rsGeneratorC::rsGeneratorC()
    : m_core(ConnectionStrings::clientDatabase(), ConnectMode::ReadWrite, QueryCore::Session::OwnPerQuery)
{
}

void rsGeneratorC::createRS(const QString &ClassCode, bool SkipErrors)
{
    // Both values of SkipErrors behave the same.
    Q_UNUSED(SkipErrors);
    RequireValidClassCode(ClassCode, m_core.sql().size());
    m_core.open();
}
