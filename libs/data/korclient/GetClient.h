/*
 * Declares the factory-made client object: its ID and name properties, the look-ups and insert
 * defined with it, and the state they share.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IGetClient.h"
#include "ObjectFactory.h"
#include "SQLGenieC.h"
#include "rsGeneratorC.h"

// One client. Class identifier "KORCLIENT.GetClient".
class GetClient : public FactoryObject, public IGetClient {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint32 ClientID() const override { return m_clientID; }
    void setClientID(qint32 newClientID) override { m_clientID = newClientID; }
    QString ClientName() const override { return m_clientName; }
    void setClientName(const QString &newClientName) override { m_clientName = newClientName; }
    qint32 getClientIDFromName(const QString &incClientName = QString()) override;
    qint32 getClientIDFromNameAndAddr1(const QString &incClientName, const QString &incAddr1) override;
    void createRS() override;
    // Closes only the look-up query; the insert statement is cleaned up inside
    // ClientStatement::run after each statement.
    void cleanup() override { m_query.cleanup(); }
    std::optional<qint32> AddClient(const ClientRecord &client) override;

private:
    GeneratorQuery<rsGeneratorC> m_query;
    // Empty until AddClient first runs.
    std::unique_ptr<SQLGenieC> m_statement;
    // A fresh recordset that is not open until a query or setQrs replaces it.
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
    // 0 until it is set, looked up or given by an insert; createRS reads whatever is here.
    qint32 m_clientID = 0;
    QString m_clientName;
};
