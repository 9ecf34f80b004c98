/*
 * Lists the category interactions of the current drug, joined with drugs and categories so each
 * row also names the drug and the interacting category. Rows are ordered by category name.
 */
#include "CategoryInteractionsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.CategoryInteractionsByDrug", CategoryInteractionsByDrug);

void CategoryInteractionsByDrug::createRS(const QString &ClassCode, qint16 incCategoryID)
{
    QString sql = QStringLiteral("SELECT idc.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, "
                                 "c.CategoryID, c.Category "
                                 "FROM drugs AS d "
                                 "INNER JOIN (interactionsDrugToCategory AS idc "
                                 "INNER JOIN categories AS c ON "
                                 "idc.Interacting_CategoryID = c.CategoryID) "
                                 "ON idc.DrugID = d.DrugID "
                                 "WHERE idc.DrugID = ")
                  + m_query.drugIDText();
    // Zero means no filter, so every interacting category is listed. Any other ID keeps only that
    // category; for example, 5 appends AND Interacting_CategoryID = 5.
    if (incCategoryID != 0)
        sql += QStringLiteral(" AND Interacting_CategoryID = ") + QString::number(incCategoryID);
    m_query.openChecked(ClassCode, sql + QStringLiteral(" ORDER BY c.Category"));
}
