#pragma once

#include "DrugQueryObject.h"
#include "ICategoryInteractionsByDrug.h"

// The drug-to-category interactions (interactionsDrugToCategory) of one drug, ordered by
// the category's name. Each row holds the interaction's columns, then srcID and srcGName
// (the drug) and the category's CategoryID and Category.
// Programmatic identifier "KORMONO.CategoryInteractionsByDrug".
class CategoryInteractionsByDrug : public DrugQueryObject<ICategoryInteractionsByDrug> {
public:
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override
    {
        return m_query.getDrugIDFromGenericName(incDrugName);
    }
    qint16 getDrugIDFromBrandName(const QString &incBrandName) override
    {
        return m_query.getDrugIDFromBrandName(incBrandName);
    }
    qint16 getCategoryIDFromCategoryName(const QString &incCategoryName) override
    {
        return m_query.getCategoryIDFromCategoryName(incCategoryName);
    }
    void createRS(const QString &ClassCode, qint16 incCategoryID = 0) override;
};
