/*
 * Opens every client row, ordered by Name, into the recordset, and refuses a null replacement
 * recordset with the type-mismatch error.
 */
#include "GetClients.h"

DXO_REGISTER_CLASS("KORCLIENT.GetClients", GetClients);

void GetClients::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORCLIENT"));
    m_qrs = std::move(newRsObj);
}

void GetClients::createRS()
{
    m_qrs = m_query.open(QStringLiteral("SELECT * FROM clients ORDER BY Name"));
}
