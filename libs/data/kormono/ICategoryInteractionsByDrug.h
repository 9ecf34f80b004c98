#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of CategoryInteractionsByDrug, in interface order.
class ICategoryInteractionsByDrug {
public:
    virtual ~ICategoryInteractionsByDrug() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName) = 0;
    // Leaves drugID alone.
    virtual qint16 getCategoryIDFromCategoryName(const QString &incCategoryName) = 0;
    // incCategoryID 0: every category interaction of the drug; else only that category's.
    virtual void createRS(const QString &ClassCode, qint16 incCategoryID = 0) = 0;
    virtual void cleanup() = 0;
};
