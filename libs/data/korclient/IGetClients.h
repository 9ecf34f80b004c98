#pragma once

#include <memory>

class Recordset;

// Every client. Class identifier "KORCLIENT.GetClients".
class IGetClients {
public:
    virtual ~IGetClients() = default;

    // The recordset of the last query; before any query a new one that is not open.
    virtual std::shared_ptr<Recordset> qrs() = 0;
    // Replaces it; a null recordset is refused with the type-mismatch error.
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    // Every row of clients by Name (Client_ID first).
    virtual void createRS() = 0;
    // Closes the recordset and its connection; the closed-object error when none is open.
    virtual void cleanup() = 0;
};
