/*
 * Reads the server fields of the connection string into a PgSession target and opens the session.
 * The provider enters DbProviders during static initialisation.
 */
#include "PgProvider.h"

#include "ConnectionString.h"
#include "DbProviders.h"
#include "PgSession.h"

namespace {
const bool registered = [] {
    DbProviders::add(PgProvider::name(), std::make_shared<PgProvider>());
    return true;
}();
}

std::unique_ptr<DbSession> PgProvider::open(const ConnectionString &connection, ConnectMode mode) const
{
    PgSession::Target target;
    const QString dataSource = connection.dataSource().trimmed();
    // "db1,5433" gives host "db1" and port "5433", and "db1" leaves the port empty. "(local)" or
    // an empty source leaves both empty.
    if (!dataSource.isEmpty() && dataSource.compare(QLatin1String("(local)"), Qt::CaseInsensitive) != 0) {
        const qsizetype comma = dataSource.indexOf(QLatin1Char(','));
        target.host = dataSource.left(comma < 0 ? dataSource.size() : comma).trimmed();
        if (comma >= 0)
            target.port = dataSource.mid(comma + 1).trimmed();
    }
    target.database = connection.value(QStringLiteral("Initial Catalog"));
    target.user = connection.value(QStringLiteral("User ID"));
    target.password = connection.value(QStringLiteral("Password"));
    return PgSession::open(target, mode);
}
