/*
 * Holds one query's connection and recordset, each made on demand by connection() and recordset().
 * open and openRunningOn run the same three steps in order: prepare, open the connection, open the
 * recordset. cleanup closes and releases both, so the next open builds fresh objects.
 */
#include "QueryCore.h"

#include "Connection.h"
#include "Recordset.h"

#include <functional>

QueryCore::QueryCore(QString connectionString, ConnectMode mode, Session session)
    : m_connectionString(std::move(connectionString)), m_mode(mode), m_session(session)
{
}

QueryCore::~QueryCore() = default;

std::shared_ptr<Recordset> QueryCore::qrs()
{
    // Calling recordset() first makes an unopened one when none exists, so the pointer returned is
    // never null.
    recordset();
    return m_recordset;
}

void QueryCore::setQrs(std::shared_ptr<Recordset> recordset)
{
    m_recordset = std::move(recordset);
}

QString QueryCore::currentStrSQL() const
{
    return m_sql.isEmpty() ? QStringLiteral("No SQL Statement has been set") : m_sql;
}

std::optional<DxoError> QueryCore::openRunningOn()
{
    std::optional<DxoError> last;
    // Keeps only the latest DxoError; exceptions of other types still propagate.
    const auto step = [&last](const std::function<void()> &action) {
        try {
            action();
        } catch (const DxoError &error) {
            last = error;
        }
    };
    step([this] { prepareConnection(); });
    step([this] { connection().open(); });
    // A connection that did not open could only fail the recordset with "cannot be used";
    // the open's own error (missing, locked, not a database) is the one worth showing.
    if (connection().isOpen())
        step([this] { recordset().open(m_sql, connection()); });
    return last;
}

void QueryCore::open()
{
    prepareConnection();
    connection().open();
    recordset().open(m_sql, connection());
}

void QueryCore::cleanup()
{
    recordset().close();
    connection().close();
    m_recordset.reset();
    m_connection.reset();
}

void QueryCore::prepareConnection()
{
    connection().setConnectionString(m_connectionString);
    connection().setMode(m_mode);
    connection().setPooled(m_session == Session::KeptPerThread);
}

Connection &QueryCore::connection()
{
    if (!m_connection)
        m_connection = std::make_unique<Connection>();
    return *m_connection;
}

Recordset &QueryCore::recordset()
{
    if (!m_recordset)
        m_recordset = std::make_shared<Recordset>();
    return *m_recordset;
}
