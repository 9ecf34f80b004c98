#pragma once

#include "ConnectMode.h"
#include "DxoError.h"

#include <QString>

#include <memory>
#include <optional>

class Connection;
class Recordset;

// What every query class holds: its SQL text, its connection string (fixed at creation),
// and a connection and a recordset, each made on first use and released by cleanup().
class QueryCore {
public:
    // Whether a query opens its database for itself, closing it again at cleanup(), or may
    // take a session its thread keeps open. Only read-only queries of the drug database in
    // the program folder keep one; other workstations, restores and damage reach the client
    // database from outside, so each of its queries opens it afresh.
    enum class Session { OwnPerQuery, KeptPerThread };

    QueryCore(QString connectionString, ConnectMode mode, Session session);
    ~QueryCore();
    QueryCore(const QueryCore &) = delete;
    QueryCore &operator=(const QueryCore &) = delete;

    // The recordset, made (not open) when there is none.
    std::shared_ptr<Recordset> qrs();
    // Replaces it; the next read makes a fresh one when this is null.
    void setQrs(std::shared_ptr<Recordset> recordset);

    const QString &sql() const { return m_sql; }
    // The SQL text, or "No SQL Statement has been set" while it is empty.
    QString currentStrSQL() const;
    void newStrSQL(const QString &sql) { m_sql = sql; }

    // Gives the connection its string and mode, opens it, then opens the recordset on the
    // SQL text. The first form goes on after a failing step and hands back the last error;
    // the second lets the first failure through.
    std::optional<DxoError> openRunningOn();
    void open();

    // Closes the recordset, then the connection, then releases both. Closing what is not
    // open raises the closed-object error; a failing recordset close leaves the connection
    // open until the object goes.
    void cleanup();

    const QString &connectionString() const { return m_connectionString; }

private:
    // The string, the mode and whether the connection takes a kept session.
    void prepareConnection();
    Connection &connection();
    Recordset &recordset();

    QString m_sql;
    QString m_connectionString;
    ConnectMode m_mode;
    Session m_session;
    std::unique_ptr<Connection> m_connection;
    std::shared_ptr<Recordset> m_recordset;
};
