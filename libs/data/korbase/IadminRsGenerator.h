/*
 * The members a server-database query class offers: set the SQL text, create the recordset with a
 * caller token, read or replace it, and clean up.
 */
#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of the server database's query class.
class IadminRsGenerator {
public:
    virtual ~IadminRsGenerator() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> recordset) = 0;
    virtual QString currentStrSQL() const = 0;
    virtual void newStrSQL(const QString &sql) = 0;
    virtual void createRS(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;
};
