/*
 * Opens a Jet database as the SQLite file named by Data Source, in the requested mode.
 */
#include "JetProvider.h"

#include "ConnectionString.h"
#include "SqliteSession.h"

std::unique_ptr<DbSession> JetProvider::open(const ConnectionString &connection, ConnectMode mode) const
{
    return SqliteSession::open(connection.dataSource(), mode);
}
