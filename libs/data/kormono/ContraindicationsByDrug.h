#pragma once

#include "DrugQueryObject.h"
#include "IContraindicationsByDrug.h"

// The contraindications of one drug by animal size and type (the topic's columns only),
// ordered by the size's Sequencer and then the type's. Rows whose size or type is not in
// animalSizes or animalTypes are left out.
// Programmatic identifier "KORMONO.ContraindicationsByDrug".
class ContraindicationsByDrug : public DrugQueryObject<IContraindicationsByDrug> {
public:
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override
    {
        return m_query.getDrugIDFromGenericName(incDrugName);
    }
    qint16 getDrugIDFromBrandName(const QString &incBrandName) override
    {
        return m_query.getDrugIDFromBrandName(incBrandName);
    }
    void createRS(const QString &ClassCode) override;
};
