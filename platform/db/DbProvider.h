#pragma once

#include "ConnectMode.h"
#include "DbSession.h"

#include <memory>

class ConnectionString;

// A kind of database, named by the Provider of a connection string. It reads what else it
// needs (Data Source, credentials) from the same string.
class DbProvider {
public:
    virtual ~DbProvider() = default;
    virtual std::unique_ptr<DbSession> open(const ConnectionString &connection, ConnectMode mode) const = 0;
};
