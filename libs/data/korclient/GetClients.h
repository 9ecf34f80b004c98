/*
 * Declares the factory-made object for the list of all clients; its one query and that query's
 * recordset live in m_query and m_qrs.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IGetClients.h"
#include "ObjectFactory.h"
#include "rsGeneratorC.h"

// Every client, by name. Class identifier "KORCLIENT.GetClients".
class GetClients : public FactoryObject, public IGetClients {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    void createRS() override;
    void cleanup() override { m_query.cleanup(); }

private:
    GeneratorQuery<rsGeneratorC> m_query;
    // Replaced by each createRS; qrs hands out this same pointer.
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
};
