#pragma once

#include "IrsGenerator.h"
#include "ObjectFactory.h"
#include "QueryCore.h"

// A query on the drug database, opened read-only. createRS checks the caller token against
// the length of the SQL text (raising the token error), then opens the connection and the
// recordset going on after a failing step: a failure shows one database error box for the
// last error and reaches the caller only as a recordset that is not open.
// Programmatic identifier "KORBASE.rsGenerator".
class rsGenerator : public FactoryObject, public IrsGenerator {
public:
    rsGenerator();

    std::shared_ptr<Recordset> qrs() override { return m_core.qrs(); }
    void setQrs(std::shared_ptr<Recordset> recordset) override { m_core.setQrs(std::move(recordset)); }
    QString currentStrSQL() const override { return m_core.currentStrSQL(); }
    void newStrSQL(const QString &sql) override { m_core.newStrSQL(sql); }
    void createRS(const QString &ClassCode) override;
    void cleanup() override { m_core.cleanup(); }

private:
    QueryCore m_core;
};
