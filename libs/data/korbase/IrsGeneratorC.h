/*
 * The same members as the drug-database query interface, except that createRS also takes
 * SkipErrors, which is false unless given.
 */
#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of the client database's query class.
class IrsGeneratorC {
public:
    virtual ~IrsGeneratorC() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> recordset) = 0;
    virtual QString currentStrSQL() const = 0;
    virtual void newStrSQL(const QString &sql) = 0;
    virtual void createRS(const QString &ClassCode, bool SkipErrors = false) = 0;
    virtual void cleanup() = 0;
};
