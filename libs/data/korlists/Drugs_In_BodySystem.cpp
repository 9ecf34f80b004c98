/*
 * Finds a body system's ID by name and lists the drugs linked to it through drugsToBodySystems,
 * ordered by generic name. getBSIDFromBSName stores the ID it finds, and createRS reads it. So
 * either the look-up or setBodySystemID must come first, otherwise ID 0 is queried.
 */
#include "Drugs_In_BodySystem.h"

#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORLISTS.Drugs_In_BodySystem", Drugs_In_BodySystem);

void Drugs_In_BodySystem::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORLISTS"));
    m_qrs = std::move(newRsObj);
}

qint16 Drugs_In_BodySystem::getBSIDFromBSName(const QString &reqdBSName)
{
    // An empty argument falls back to the bodySystemName property. For example, after
    // setBodySystemName("Gastrointestinal"), a call with no argument looks up that name.
    const QString name = reqdBSName.isEmpty() ? m_bodySystemName : reqdBSName;
    const QString sql = QStringLiteral("SELECT * FROM bodySystems WHERE Body_System = '") + SQLTidy(name)
        + QStringLiteral("'");
    // The member changes only after the look-up returns, so a failed look-up keeps the previous
    // ID.
    m_bodySystemID = m_query.lookUpId<qint16>(sql, QStringLiteral("Body_SystemID"), m_qrs);
    return m_bodySystemID;
}

void Drugs_In_BodySystem::createRS()
{
    m_qrs = m_query.open(QStringLiteral("SELECT d.DrugID, d.Generic_Name, dtbs.* FROM drugs AS d ")
                         + QStringLiteral("INNER JOIN drugsToBodySystems AS dtbs ")
                         + QStringLiteral("ON d.DrugID = dtbs.DrugID ")
                         + QStringLiteral("Where dtbs.Body_SystemID = ") + QString::number(m_bodySystemID)
                         + QStringLiteral(" ORDER BY d.Generic_Name"));
}
