#pragma once

#include "DrugQueryObject.h"
#include "IDrugInteractionsByDrug.h"

// The drug-to-drug interactions (interactionsDrugToDrug) of one drug, ordered by the other
// drug's generic name. Each row holds the interaction's columns, then srcID and srcGName
// (this drug) and intrID and intrGName (the other drug).
// Programmatic identifier "KORMONO.DrugInteractionsByDrug".
class DrugInteractionsByDrug : public DrugQueryObject<IDrugInteractionsByDrug> {
public:
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override
    {
        return m_query.getDrugIDFromGenericName(incDrugName);
    }
    qint16 getDrugIDFromBrandName(const QString &incBrandName) override
    {
        return m_query.getDrugIDFromBrandName(incBrandName);
    }
    void createRS(const QString &ClassCode, qint16 incDrugID = 0) override;
};
