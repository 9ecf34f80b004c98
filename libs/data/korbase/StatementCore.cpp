#include "StatementCore.h"

#include "ClassCode.h"
#include "Connection.h"
#include "DatabaseErrorBox.h"

#include <functional>

StatementCore::StatementCore(QString connectionString, ConnectMode mode)
    : m_connectionString(std::move(connectionString)), m_mode(mode)
{
}

StatementCore::~StatementCore() = default;

QString StatementCore::currentStrSQL() const
{
    return m_sql.isEmpty() ? QStringLiteral("No SQL Statement has been set") : m_sql;
}

bool StatementCore::ExecSQL(const QString &ClassCode)
{
    RequireValidClassCode(ClassCode, m_sql.size());
    m_lastError.reset();
    m_lastInsertId = 0;
    m_recordsAffected = 0;
    bool ran = false;
    const auto step = [this](const std::function<void()> &action) {
        try {
            action();
        } catch (const DxoError &error) {
            m_lastError = error;
        }
    };
    // Each statement opens its database for itself (no kept session): it writes, and what
    // it writes into must be the file as it is now.
    step([this] {
        connection().setConnectionString(m_connectionString);
        connection().setMode(m_mode);
    });
    step([this] { connection().open(); });
    // Keep the open's own error rather than "cannot be used" from a closed connection.
    if (connection().isOpen()) {
        step([this, &ran] {
            const StatementResult result = connection().execute(m_sql);
            m_lastInsertId = result.lastInsertId;
            m_recordsAffected = result.recordsAffected;
            ran = true;
        });
    }
    if (m_lastError)
        ShowDatabaseError(*m_lastError, m_sql);
    return ran;
}

void StatementCore::cleanup()
{
    connection().close();
    m_connection.reset();
}

Connection &StatementCore::connection()
{
    if (!m_connection)
        m_connection = std::make_unique<Connection>();
    return *m_connection;
}
