#pragma once

#include "DxoError.h"
#include "GeneratorQuery.h"
#include "IListSource.h"
#include "ObjectFactory.h"

// A list whose query runs when the object is made: a failure of the client database
// reaches the creator; one of the drug database shows KORBASE's box and leaves a
// recordset that is not open.
template <typename Generator>
class FixedList : public FactoryObject, public IListSource {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override
    {
        if (!newRsObj)
            throw Errors::typeMismatch(QStringLiteral("KORLISTS"));
        m_qrs = std::move(newRsObj);
    }
    void cleanup() override { m_query.cleanup(); }

protected:
    explicit FixedList(const QString &sql) : m_qrs(m_query.open(sql)) {}

private:
    GeneratorQuery<Generator> m_query;
    std::shared_ptr<Recordset> m_qrs;
};
