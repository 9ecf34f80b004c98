#pragma once

#include "ConnectMode.h"
#include "DxoError.h"

#include <QString>

#include <memory>
#include <optional>

class Connection;

// What both statement classes hold and do: the SQL text, the connection string (fixed at
// creation) and a connection made on first use and released by cleanup().
class StatementCore {
public:
    StatementCore(QString connectionString, ConnectMode mode);
    ~StatementCore();
    StatementCore(const StatementCore &) = delete;
    StatementCore &operator=(const StatementCore &) = delete;

    const QString &sql() const { return m_sql; }
    QString currentStrSQL() const;
    void newStrSQL(const QString &sql) { m_sql = sql; }

    // The token check (raised), then connect and execute, going on after a failing step;
    // any failure shows the database error box. Returns whether the statement ran; the
    // box's error stays readable in lastError().
    bool ExecSQL(const QString &ClassCode);

    // Closes the connection and releases it; the closed-object error when it is not open.
    void cleanup();

    const std::optional<DxoError> &lastError() const { return m_lastError; }
    qint64 lastInsertId() const { return m_lastInsertId; }
    qint64 recordsAffected() const { return m_recordsAffected; }

private:
    Connection &connection();

    QString m_sql;
    QString m_connectionString;
    ConnectMode m_mode;
    std::unique_ptr<Connection> m_connection;
    std::optional<DxoError> m_lastError;
    qint64 m_lastInsertId = 0;
    qint64 m_recordsAffected = 0;
};
