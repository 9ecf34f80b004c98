#pragma once

#include <QString>

#include <memory>

class Recordset;

// One patient, and a patient's ID by name. Class identifier "KORCLIENT.GetPatient".
// Patient IDs are 32-bit, as the database gives them.
class IGetPatient {
public:
    virtual ~IGetPatient() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint32 PatientID() const = 0;
    virtual void setPatientID(qint32 newPatientID) = 0;
    virtual QString PatientName() const = 0;
    virtual void setPatientName(const QString &newPatientName) = 0;
    // The ID of the first patient named incPatientName, or PatientName when that is empty
    // (trimmed, letter case ignored); also kept as PatientID. No such patient raises the
    // no-current-row error.
    virtual qint32 getPatientIDFromName(const QString &incPatientName = QString()) = 0;
    // The row of PatientID.
    virtual void createRS() = 0;
    virtual void cleanup() = 0;
};
