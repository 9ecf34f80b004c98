/*
 * Declares the drug-record query. Both look-ups forward to DrugQuery, which stores the ID it
 * finds, so a createRS called right after a look-up queries that drug.
 */
#pragma once

#include "DrugQueryObject.h"
#include "IDrugByDrug.h"

// The drug record (drugs) of one drug.
// Programmatic identifier "KORMONO.DrugByDrug".
class DrugByDrug : public DrugQueryObject<IDrugByDrug> {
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
