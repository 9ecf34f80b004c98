#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of ClientInfoByDrug, in interface order.
class IClientInfoByDrug {
public:
    virtual ~IClientInfoByDrug() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName) = 0;
    // SIZE "Large" or "Small" (exactly) leaves out the other size class's rows.
    virtual void createRS(const QString &ClassCode, const QString &SIZE = QString()) = 0;
    // AnimalSize as stored: "Small Animal" or "Large Animal".
    virtual void createRSType(const QString &ClassCode, const QString &AnimalType, const QString &AnimalSize) = 0;
    virtual void cleanup() = 0;
};
