#pragma once

#include "DrugQueryObject.h"
#include "IClientInfoByDrug.h"

// The information texts for the animal's owner (clientInfo) of one drug, in stored order:
// all of them, those of one size class with the general ones, or those of one animal type
// with the general ones of its size and of all sizes.
// Programmatic identifier "KORMONO.ClientInfoByDrug".
class ClientInfoByDrug : public DrugQueryObject<IClientInfoByDrug> {
public:
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override
    {
        return m_query.getDrugIDFromGenericName(incDrugName);
    }
    qint16 getDrugIDFromBrandName(const QString &incBrandName) override
    {
        return m_query.getDrugIDFromBrandName(incBrandName);
    }
    void createRS(const QString &ClassCode, const QString &SIZE = QString()) override;
    void createRSType(const QString &ClassCode, const QString &AnimalType, const QString &AnimalSize) override;
};
