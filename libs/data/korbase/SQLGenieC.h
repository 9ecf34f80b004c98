#pragma once

#include "ISQLGenieC.h"
#include "ObjectFactory.h"
#include "StatementCore.h"

// A statement on the client database (read-write, never created by opening). The path is
// read once, when the object is made, as for rsGeneratorC.
// Programmatic identifier "KORBASE.SQLGenieC".
class SQLGenieC : public FactoryObject, public ISQLGenieC {
public:
    SQLGenieC();

    QString currentStrSQL() const override { return m_core.currentStrSQL(); }
    void newStrSQL(const QString &sql) override { m_core.newStrSQL(sql); }
    bool ExecSQL(const QString &ClassCode) override { return m_core.ExecSQL(ClassCode); }
    void cleanup() override { m_core.cleanup(); }
    std::optional<DxoError> lastError() const override { return m_core.lastError(); }
    qint64 lastInsertId() const override { return m_core.lastInsertId(); }
    qint64 recordsAffected() const override { return m_core.recordsAffected(); }

private:
    StatementCore m_core;
};
