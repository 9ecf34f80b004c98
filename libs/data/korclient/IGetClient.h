#pragma once

#include "ClientRecord.h"

#include <QString>

#include <memory>
#include <optional>

class Recordset;

// One client, and a client's ID by name. Class identifier "KORCLIENT.GetClient".
// Client IDs are 32-bit, as the database gives them.
class IGetClient {
public:
    virtual ~IGetClient() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint32 ClientID() const = 0;
    virtual void setClientID(qint32 newClientID) = 0;
    virtual QString ClientName() const = 0;
    virtual void setClientName(const QString &newClientName) = 0;
    // The ID of the first client named incClientName, or ClientName when that is empty
    // (trimmed, letter case ignored); also kept as ClientID. No such client raises the
    // no-current-row error.
    virtual qint32 getClientIDFromName(const QString &incClientName = QString()) = 0;
    // The same for the first client with that name and first address line.
    virtual qint32 getClientIDFromNameAndAddr1(const QString &incClientName, const QString &incAddr1) = 0;
    // The row of ClientID.
    virtual void createRS() = 0;
    virtual void cleanup() = 0;

    // Inserts a client (every text trimmed) and gives the ID the database gave that row,
    // also kept as ClientID. When the insert fails, KORBASE's database error box has told
    // the user and the result is empty.
    virtual std::optional<qint32> AddClient(const ClientRecord &client) = 0;
};
