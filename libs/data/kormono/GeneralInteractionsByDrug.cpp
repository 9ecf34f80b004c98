#include "GeneralInteractionsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.GeneralInteractionsByDrug", GeneralInteractionsByDrug);

qint16 GeneralInteractionsByDrug::getDrugIDFromBrandName(const QString &incBrandName, const QString &ClassCode)
{
    // The token is part of the signature callers use; a look-up needs none.
    Q_UNUSED(ClassCode);
    return m_query.getDrugIDFromBrandName(incBrandName);
}

void GeneralInteractionsByDrug::createRS(const QString &ClassCode)
{
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM generalInteractionMsgs WHERE DrugID = ")
                                       + m_query.drugIDText() + DrugQuery::inStoredOrder());
}
