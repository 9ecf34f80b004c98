/*
 * A Connection keeps its string, mode and pooling flag while closed, and holds a DbSession while
 * open. When pooled, open() first asks SessionCache for a session kept under the same string and
 * mode. Otherwise it parses the string and has the named provider open a new session. close() and
 * the destructor hand a pooled session back to the cache; the setters may only be called while
 * closed.
 */
#include "Connection.h"

#include "ConnectionString.h"
#include "DbErrors.h"
#include "DbProviders.h"
#include "SessionCache.h"

Connection::Connection() = default;

Connection::~Connection()
{
    // Only a pooled connection gives its session back; otherwise the session is destroyed along
    // with the object.
    if (m_pooled && m_session)
        SessionCache::give(sessionKey(), std::move(m_session));
}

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

void Connection::setPooled(bool pooled)
{
    if (isOpen())
        throw Errors::alreadyOpen(DbErrors::ConnectionSource);
    m_pooled = pooled;
}

// The key pairs the string with the mode, so a session opened read-only is never handed to a
// read-write connection of the same string.
SessionCache::Key Connection::sessionKey() const
{
    return {m_connectionString, m_mode};
}

void Connection::open()
{
    if (isOpen())
        throw Errors::alreadyOpen(DbErrors::ConnectionSource);
    if (m_pooled) {
        m_session = SessionCache::take(sessionKey());
        // A cached session is reused as it is, without parsing the string or calling the provider.
        if (m_session)
            return;
    }
    const ConnectionString parsed = ConnectionString::parse(m_connectionString);
    // find throws providerNotFound when the Provider value names no registered provider, and it
    // also throws for an empty value unless something was registered under that name.
    m_session = DbProviders::find(parsed.provider())->open(parsed, m_mode);
}

void Connection::close()
{
    if (!isOpen())
        throw Errors::closedObject(DbErrors::ConnectionSource);
    if (m_pooled)
        SessionCache::give(sessionKey(), std::move(m_session));
    // give moves the session out, and reset makes the connection closed in both the pooled and the
    // unpooled case.
    m_session.reset();
}

StatementResult Connection::execute(const QString &sql)
{
    if (!isOpen())
        throw DbErrors::connectionNotUsable();
    return m_session->run(sql);
}
