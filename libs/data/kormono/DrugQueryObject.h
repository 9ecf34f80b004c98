#pragma once

#include "DrugQuery.h"
#include "ObjectFactory.h"

// The members every drug-information query class shares, implemented once over DrugQuery
// for the class's own interface; each class adds its look-ups and its createRS.
template <typename Interface>
class DrugQueryObject : public FactoryObject, public Interface {
public:
    std::shared_ptr<Recordset> qrs() override { return m_query.qrs(); }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override { m_query.setQrs(std::move(newRsObj)); }
    qint16 drugID() const override { return m_query.drugID(); }
    void setDrugID(qint16 newBSID) override { m_query.setDrugID(newBSID); }
    QString drugName() const override { return m_query.drugName(); }
    void setDrugName(const QString &newDrugName) override { m_query.setDrugName(newDrugName); }
    void cleanup() override { m_query.cleanup(); }

protected:
    DrugQuery m_query;
};
