#pragma once

#include "IadminRsGenerator.h"
#include "ObjectFactory.h"
#include "QueryCore.h"

// A query on a server database: the catalog "QEL" of the local server, with the server
// user and password of the deployment settings (see PgProvider for what "(local)" reaches).
// createRS checks the caller token against the length of the SQL text (raising the token
// error), then opens the connection and the recordset going on after a failing step: a
// failure shows one database error box for the last error and reaches the caller only as
// a recordset that is not open. Programmatic identifier "KORBASE.adminRsGenerator".
class adminRsGenerator : public FactoryObject, public IadminRsGenerator {
public:
    adminRsGenerator();

    std::shared_ptr<Recordset> qrs() override { return m_core.qrs(); }
    void setQrs(std::shared_ptr<Recordset> recordset) override { m_core.setQrs(std::move(recordset)); }
    QString currentStrSQL() const override { return m_core.currentStrSQL(); }
    void newStrSQL(const QString &sql) override { m_core.newStrSQL(sql); }
    void createRS(const QString &ClassCode) override;
    void cleanup() override { m_core.cleanup(); }

private:
    // "Provider=SQLOLEDB.1;Persist Security Info=True;Password=<password>;User ID=<user>;
    //  Initial Catalog=<catalog>;Data Source=(local)"
    QString connectionString() const;

    QString m_catalog = QStringLiteral("QEL");
    QString m_userName;
    QString m_password;
    QString m_dataSource = QStringLiteral("Data Source=(local)");
    QueryCore m_core;
};
