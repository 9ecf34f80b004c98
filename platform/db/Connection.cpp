#include "Connection.h"

#include "ConnectionString.h"
#include "DbErrors.h"
#include "DbProviders.h"

Connection::Connection() = default;

Connection::~Connection() = default;

void Connection::setConnectionString(const QString &connectionString)
{
    if (isOpen())
        throw Errors::alreadyOpen(DbErrors::ConnectionSource);
    m_connectionString = connectionString;
}

void Connection::setMode(ConnectMode mode)
{
    if (isOpen())
        throw Errors::alreadyOpen(DbErrors::ConnectionSource);
    m_mode = mode;
}

void Connection::open()
{
    if (isOpen())
        throw Errors::alreadyOpen(DbErrors::ConnectionSource);
    const ConnectionString parsed = ConnectionString::parse(m_connectionString);
    m_session = DbProviders::find(parsed.provider())->open(parsed, m_mode);
}

void Connection::close()
{
    if (!isOpen())
        throw Errors::closedObject(DbErrors::ConnectionSource);
    m_session.reset();
}

StatementResult Connection::execute(const QString &sql)
{
    if (!isOpen())
        throw DbErrors::connectionNotUsable();
    return m_session->run(sql);
}
