#pragma once

#include <QString>

#include <memory>

class Recordset;

// The patients of one client. Class identifier "KORCLIENT.GetPatients".
class IGetPatients {
public:
    virtual ~IGetPatients() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    // The ID of the first client named incClientName (trimmed, letter case ignored); no
    // property is set. No such client raises the no-current-row error.
    virtual qint32 getClientIDFromName(const QString &incClientName) = 0;
    // The client's rows of patients by Patient_Name.
    virtual void createRS(qint32 cID) = 0;
    virtual void cleanup() = 0;
};
