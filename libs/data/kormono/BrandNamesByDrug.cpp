/*
 * Lists every brand name of the current drug in the order that DrugQuery::inStoredOrder appends.
 */
#include "BrandNamesByDrug.h"

DXO_REGISTER_CLASS("KORMONO.BrandNamesByDrug", BrandNamesByDrug);

void BrandNamesByDrug::createRS(const QString &ClassCode)
{
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM brandNames WHERE DrugID = ") + m_query.drugIDText()
                                       + DrugQuery::inStoredOrder());
}
