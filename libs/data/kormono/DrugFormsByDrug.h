#pragma once

#include "DrugQueryObject.h"
#include "IDrugFormsByDrug.h"

// The dosage forms (drugForms) of one drug, in stored order.
// Programmatic identifier "KORMONO.DrugFormsByDrug".
class DrugFormsByDrug : public DrugQueryObject<IDrugFormsByDrug> {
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
