#pragma once

#include "IrsGeneratorC.h"
#include "ObjectFactory.h"
#include "QueryCore.h"

// A query on the client database, opened read-write and never created by opening. The
// path (ClientsDBLocation, else qelclients.mdb in the program folder) is read once, when
// the object is made; a missing settings key or value fails the creation. createRS checks
// the caller token, then lets every open failure reach the caller unchanged, without a box.
// SkipErrors is accepted for its callers and changes nothing.
// Programmatic identifier "KORBASE.rsGeneratorC".
class rsGeneratorC : public FactoryObject, public IrsGeneratorC {
public:
    rsGeneratorC();

    std::shared_ptr<Recordset> qrs() override { return m_core.qrs(); }
    void setQrs(std::shared_ptr<Recordset> recordset) override { m_core.setQrs(std::move(recordset)); }
    QString currentStrSQL() const override { return m_core.currentStrSQL(); }
    void newStrSQL(const QString &sql) override { m_core.newStrSQL(sql); }
    void createRS(const QString &ClassCode, bool SkipErrors = false) override;
    void cleanup() override { m_core.cleanup(); }

private:
    QueryCore m_core;
};
