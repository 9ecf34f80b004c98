#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of WashoutPeriodByDrug, in interface order. The two getters take the drug
// as their argument and no token; they leave drugID and drugName alone.
class IWashoutPeriodByDrug {
public:
    virtual ~IWashoutPeriodByDrug() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    // Days, 0 for a drug without a washout row.
    virtual qint16 getWashoutPeriodDays(qint16 drugID) = 0;
    // The comments, "" for a drug without a washout row.
    virtual QString getWashoutPeriodComments(qint16 drugID) = 0;
    virtual void createRS(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;
};
