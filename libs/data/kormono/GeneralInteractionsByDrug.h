#pragma once

#include "DrugQueryObject.h"
#include "IGeneralInteractionsByDrug.h"

// The general interaction messages (generalInteractionMsgs) of one drug, in stored order.
// Programmatic identifier "KORMONO.GeneralInteractionsByDrug".
class GeneralInteractionsByDrug : public DrugQueryObject<IGeneralInteractionsByDrug> {
public:
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override
    {
        return m_query.getDrugIDFromGenericName(incDrugName);
    }
    qint16 getDrugIDFromBrandName(const QString &incBrandName, const QString &ClassCode) override;
    void createRS(const QString &ClassCode) override;
};
