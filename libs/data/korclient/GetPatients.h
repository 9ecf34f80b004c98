/*
 * Declares the factory-made object for one client's patients; it keeps no client or patient ID of
 * its own.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IGetPatients.h"
#include "ObjectFactory.h"
#include "rsGeneratorC.h"

// The patients of one client. Class identifier "KORCLIENT.GetPatients".
class GetPatients : public FactoryObject, public IGetPatients {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint32 getClientIDFromName(const QString &incClientName) override;
    void createRS(qint32 cID) override;
    void cleanup() override { m_query.cleanup(); }

private:
    // Shared by getClientIDFromName and createRS.
    GeneratorQuery<rsGeneratorC> m_query;
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
};
