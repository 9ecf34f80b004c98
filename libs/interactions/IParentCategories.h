#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of ParentCategories, in interface order.
class IParentCategories {
public:
    virtual ~IParentCategories() = default;

    // Read before any query: a new recordset that is not open, kept from then on.
    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newDrugID) = 0;
    // Drug IDs separated by ",", for createRS with multi.
    virtual QString mDIDstr() const = 0;
    virtual void setMDIDstr(const QString &newDrugIDList) = 0;
    virtual QString drugGenName() const = 0;
    virtual void setDrugGenName(const QString &newGenName) = 0;
    // The ID of the first drug of that generic name; stored in drugID.
    virtual qint16 getDrugIDFromGenName() = 0;
    // The categories of drugID, or with multi of every drug of mDIDstr; the rows stay open
    // in qrs until cleanup(). The token is accepted unchecked.
    virtual void createRS(const QString &ClassCode, bool multi = false) = 0;
    virtual void cleanup() = 0;
};
