#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of GeneralInteractionsByDrug, in interface order.
class IGeneralInteractionsByDrug {
public:
    virtual ~IGeneralInteractionsByDrug() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    // Callers pass a token here; it is not checked.
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName, const QString &ClassCode) = 0;
    virtual void createRS(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;
};
