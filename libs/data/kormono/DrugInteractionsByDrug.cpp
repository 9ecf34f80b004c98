/*
 * Registers DrugInteractionsByDrug and builds its query: each interaction of the stored drug,
 * joined to drugs twice, once for this drug and once for the other.
 */
#include "DrugInteractionsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.DrugInteractionsByDrug", DrugInteractionsByDrug);

void DrugInteractionsByDrug::createRS(const QString &ClassCode, qint16 incDrugID)
{
    QString sql = QStringLiteral("SELECT idd.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, "
                                 "d2.DrugID AS intrID, d2.Generic_Name AS intrGName "
                                 "FROM drugs AS d "
                                 "INNER JOIN (interactionsDrugToDrug AS idd "
                                 "INNER JOIN drugs AS d2 ON "
                                 "idd.Interacting_DrugID = d2.DrugID) "
                                 "ON (idd.DrugID = d.DrugID) "
                                 "WHERE idd.DrugID = ")
                  + m_query.drugIDText();
    // With incDrugID 5, " AND Interacting_DrugID = 5" is added. The inner join to d2 still drops
    // interactions whose other drug has no drugs row.
    if (incDrugID != 0)
        sql += QStringLiteral(" AND Interacting_DrugID = ") + QString::number(incDrugID);
    m_query.openChecked(ClassCode, sql + QStringLiteral(" ORDER BY d2.Generic_Name"));
}
