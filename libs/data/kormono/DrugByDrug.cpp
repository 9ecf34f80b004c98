/*
 * Registers DrugByDrug and opens the drugs row whose DrugID equals the stored drugID.
 */
#include "DrugByDrug.h"

DXO_REGISTER_CLASS("KORMONO.DrugByDrug", DrugByDrug);

void DrugByDrug::createRS(const QString &ClassCode)
{
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM drugs WHERE DrugID = ") + m_query.drugIDText());
}
