#pragma once

#include "DrugQueryObject.h"
#include "IDosagesByDrug.h"

// The dosages of one drug by animal size and type, ordered by the size's Sequencer and then
// the type's; each row carries the two Sequencer values behind the dosage's own columns. Rows
// whose size or type is not in animalSizes or animalTypes are left out.
// Programmatic identifier "KORMONO.DosagesByDrug".
class DosagesByDrug : public DrugQueryObject<IDosagesByDrug> {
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
