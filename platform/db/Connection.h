#pragma once

#include "ConnectMode.h"
#include "SessionCache.h"
#include "StatementResult.h"

#include <QString>

#include <memory>

// A connection to one database, described wholly by its connection string: the Provider
// picks the kind of database and the provider reads the rest (the Jet provider opens the
// file named by Data Source). Closed when made; open between open() and close().
class Connection {
public:
    static constexpr int StateClosed = 0;
    static constexpr int StateOpen = 1;

    Connection();
    ~Connection(); // closes quietly (a pooled session goes back to the cache)
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString connectionString() const { return m_connectionString; }
    // Both setters raise the already-open error while the connection is open.
    void setConnectionString(const QString &connectionString);
    ConnectMode mode() const { return m_mode; }
    void setMode(ConnectMode mode);
    // A pooled connection takes an open session of this thread's SessionCache, when one is
    // kept for its string and mode, and hands it back there when it closes. Raises the
    // already-open error while open.
    bool pooled() const { return m_pooled; }
    void setPooled(bool pooled);

    // Raises already-open when open; a missing or unreadable database is an error here,
    // never a new empty file.
    void open();
    // Raises closed-object when not open.
    void close();
    int state() const { return m_session ? StateOpen : StateClosed; }
    bool isOpen() const { return m_session != nullptr; }

    // Runs one statement and gives its outcome (rows of a query are read and may be ignored).
    // Raises the connection-not-usable error when not open.
    StatementResult execute(const QString &sql);

private:
    QString m_connectionString;
    SessionCache::Key sessionKey() const;

    ConnectMode m_mode = ConnectMode::ReadWrite;
    bool m_pooled = false;
    std::unique_ptr<DbSession> m_session;
};
