/*
 * Passes every ISQLGenie call on to one StatementCore made on the drug database in read-write
 * mode. The SQL text, last error, insert id and affected-row count therefore live in the core and
 * last from call to call.
 */
#pragma once

#include "ISQLGenie.h"
#include "ObjectFactory.h"
#include "StatementCore.h"

// A statement on the drug database (read-write). Programmatic identifier "KORBASE.SQLGenie".
class SQLGenie : public FactoryObject, public ISQLGenie {
public:
    SQLGenie();

    QString currentStrSQL() const override { return m_core.currentStrSQL(); }
    void newStrSQL(const QString &sql) override { m_core.newStrSQL(sql); }
    // The token is checked against the length of the text last given to newStrSQL, never against
    // currentStrSQL's placeholder text.
    bool ExecSQL(const QString &ClassCode) override { return m_core.ExecSQL(ClassCode); }
    void cleanup() override { m_core.cleanup(); }
    std::optional<DxoError> lastError() const override { return m_core.lastError(); }
    qint64 lastInsertId() const override { return m_core.lastInsertId(); }
    qint64 recordsAffected() const override { return m_core.recordsAffected(); }

private:
    StatementCore m_core;
};
