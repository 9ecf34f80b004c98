/*
 * Declares the factory-made patient object, which holds a patient's ID and name as properties and
 * shares one query and recordset between its look-up and createRS.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IGetPatient.h"
#include "ObjectFactory.h"
#include "rsGeneratorC.h"

// One patient. Class identifier "KORCLIENT.GetPatient".
class GetPatient : public FactoryObject, public IGetPatient {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint32 PatientID() const override { return m_patientID; }
    void setPatientID(qint32 newPatientID) override { m_patientID = newPatientID; }
    QString PatientName() const override { return m_patientName; }
    void setPatientName(const QString &newPatientName) override { m_patientName = newPatientName; }
    qint32 getPatientIDFromName(const QString &incPatientName = QString()) override;
    void createRS() override;
    void cleanup() override { m_query.cleanup(); }

private:
    // cleanup closes this query's connection.
    GeneratorQuery<rsGeneratorC> m_query;
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
    // 0 until it is set or looked up; createRS uses it as it stands.
    qint32 m_patientID = 0;
    QString m_patientName;
};
