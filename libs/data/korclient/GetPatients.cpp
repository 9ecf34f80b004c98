/*
 * Lists one client's patients by name and finds a client's ID by name, both through the same query
 * and recordset.
 */
#include "GetPatients.h"

#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORCLIENT.GetPatients", GetPatients);

void GetPatients::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORCLIENT"));
    m_qrs = std::move(newRsObj);
}

qint32 GetPatients::getClientIDFromName(const QString &incClientName)
{
    const QString sql = QStringLiteral("SELECT Client_ID FROM clients WHERE Name = '") + SQLTidy(incClientName)
        + QStringLiteral("'");
    // Unlike GetClient, the ID is only returned and never stored, so the caller passes it on to
    // createRS itself.
    return m_query.lookUpId<qint32>(sql, QStringLiteral("Client_ID"), m_qrs);
}

void GetPatients::createRS(qint32 cID)
{
    // The client comes as an argument rather than a property.
    m_qrs = m_query.open(QStringLiteral("SELECT * FROM patients WHERE Client_ID = ") + QString::number(cID)
                         + QStringLiteral(" ORDER BY Patient_Name"));
}
