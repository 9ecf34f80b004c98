/*
 * Registers DrugFormsByDrug and opens the drug's drugForms rows by rowid, so forms come back as
 * inserted.
 */
#include "DrugFormsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.DrugFormsByDrug", DrugFormsByDrug);

void DrugFormsByDrug::createRS(const QString &ClassCode)
{
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM drugForms WHERE DrugID = ") + m_query.drugIDText()
                                       + DrugQuery::inStoredOrder());
}
