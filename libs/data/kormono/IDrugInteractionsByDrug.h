#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of DrugInteractionsByDrug, in interface order.
class IDrugInteractionsByDrug {
public:
    virtual ~IDrugInteractionsByDrug() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName) = 0;
    // incDrugID 0: every interaction of the drug; else only those with that drug.
    virtual void createRS(const QString &ClassCode, qint16 incDrugID = 0) = 0;
    virtual void cleanup() = 0;
};
