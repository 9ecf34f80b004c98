#pragma once

#include "DbProvider.h"

#include <QString>

// The provider of server databases ("SQLOLEDB.1"): a PostgreSQL server reached through
// libpq. From the connection string it reads "Initial Catalog" (the database), "User ID",
// "Password" and "Data Source":
// - "(local)" or empty: the local server, with libpq's own defaults for host and port,
//   which honour the PGHOST and PGPORT environment variables and otherwise use the local
//   socket at the default port. A deployment (or a test) points "(local)" elsewhere only
//   through those two variables.
// - anything else: a host name, optionally followed by "," and a port ("db1,5433").
// Registered with DbProviders when the data layer loads.
class PgProvider : public DbProvider {
public:
    static QString name() { return QStringLiteral("SQLOLEDB.1"); }

    std::unique_ptr<DbSession> open(const ConnectionString &connection, ConnectMode mode) const override;
};
