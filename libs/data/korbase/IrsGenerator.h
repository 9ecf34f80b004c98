#pragma once

#include <QString>

#include <memory>

class Recordset;

// The interface of the drug database's query class (and of any query class that reports
// its database errors in its own box).
class IrsGenerator {
public:
    virtual ~IrsGenerator() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> recordset) = 0;
    virtual QString currentStrSQL() const = 0;
    virtual void newStrSQL(const QString &sql) = 0;
    virtual void createRS(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;
};
