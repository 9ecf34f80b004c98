#pragma once

#include <QString>

#include <memory>

class Recordset;

// The members of a drug-information query class without extras of its own, in interface
// order: name the drug (drugID, or a look-up by generic or brand name), createRS with a
// caller token built for the drug ID, read qrs to its end, cleanup.
class IDrugTopicQuery {
public:
    virtual ~IDrugTopicQuery() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 drugID() const = 0;
    virtual void setDrugID(qint16 newBSID) = 0;
    virtual QString drugName() const = 0;
    virtual void setDrugName(const QString &newDrugName) = 0;
    // An empty name means drugName.
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName) = 0;
    virtual void createRS(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;
};
