/*
 * Looks up one client's ID by name, or by name and first address line, opens that client's row,
 * and inserts new clients. Look-ups and createRS share m_query and the recordset m_qrs. Each
 * look-up or insert that succeeds stores its ID in m_clientID, which createRS then reads; a
 * look-up that throws leaves the ID as it was. Inserts go through a separate SQLGenieC object,
 * which ClientStatement::run cleans up after each statement.
 */
#include "GetClient.h"

#include "ClientStatement.h"
#include "SQLTidy.h"

#include <limits>

DXO_REGISTER_CLASS("KORCLIENT.GetClient", GetClient);

void GetClient::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORCLIENT"));
    m_qrs = std::move(newRsObj);
}

qint32 GetClient::getClientIDFromName(const QString &incClientName)
{
    // An empty argument falls back to the name property: with ClientName "Brown",
    // getClientIDFromName() looks up Brown.
    const QString name = incClientName.isEmpty() ? m_clientName : incClientName;
    const QString sql = QStringLiteral("SELECT * FROM clients WHERE Name = '") + SQLTidy(name) + QStringLiteral("'");
    m_clientID = m_query.lookUpId<qint32>(sql, QStringLiteral("Client_ID"), m_qrs);
    return m_clientID;
}

qint32 GetClient::getClientIDFromNameAndAddr1(const QString &incClientName, const QString &incAddr1)
{
    const QString sql = QStringLiteral("SELECT * FROM clients WHERE Name = '") + SQLTidy(incClientName)
        + QStringLiteral("' AND Address1 = '") + SQLTidy(incAddr1) + QStringLiteral("'");
    m_clientID = m_query.lookUpId<qint32>(sql, QStringLiteral("Client_ID"), m_qrs);
    return m_clientID;
}

void GetClient::createRS()
{
    m_qrs = m_query.open(QStringLiteral("SELECT * FROM clients WHERE Client_ID = ") + QString::number(m_clientID));
}

std::optional<qint32> GetClient::AddClient(const ClientRecord &client)
{
    const auto quoted = [](const QString &text) { return QLatin1Char('\'') + SQLTidy(text) + QLatin1Char('\''); };
    const QString sql = QStringLiteral("INSERT INTO clients ")
        + QStringLiteral("(Name,Address1,Address2,City,State,ZIP,Day_Phone,Evening_Phone,Email) ")
        + QStringLiteral("Values ") + QLatin1Char('(')
        + QStringList{quoted(client.Name), quoted(client.Address1), quoted(client.Address2), quoted(client.City),
                      quoted(client.State), quoted(client.ZIP), quoted(client.Day_Phone),
                      quoted(client.Evening_Phone), quoted(client.Email)}
              .join(QLatin1Char(','))
        + QLatin1Char(')');
    // Made on the first insert and reused by later inserts on this object.
    if (!m_statement)
        m_statement = std::make_unique<SQLGenieC>();
    const ClientStatement::Outcome outcome = ClientStatement::run(*m_statement, sql);
    // On a refused insert m_clientID keeps its earlier value, as the failed-insert test checks
    // with 70003.
    if (!outcome.ran)
        return std::nullopt;
    // The row just inserted, never an older client of the same name and address.
    if (outcome.lastInsertId > std::numeric_limits<qint32>::max())
        throw Errors::overflow(QStringLiteral("KORCLIENT"));
    // An ID above the 32-bit maximum has already thrown, so here 70004, for example, is kept as
    // is.
    m_clientID = static_cast<qint32>(outcome.lastInsertId);
    return m_clientID;
}
