#pragma once

#include "DrugQueryObject.h"
#include "IBrandNamesByDrug.h"

// The brand names (brandNames) of one drug, in stored order.
// Programmatic identifier "KORMONO.BrandNamesByDrug".
class BrandNamesByDrug : public DrugQueryObject<IBrandNamesByDrug> {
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
