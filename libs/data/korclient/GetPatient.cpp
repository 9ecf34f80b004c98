/*
 * Looks up a patient's ID by name and opens that patient's row, keeping the ID in m_patientID
 * between the two calls. A look-up that throws leaves the ID unchanged.
 */
#include "GetPatient.h"

#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORCLIENT.GetPatient", GetPatient);

void GetPatient::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORCLIENT"));
    m_qrs = std::move(newRsObj);
}

qint32 GetPatient::getPatientIDFromName(const QString &incPatientName)
{
    // An empty argument falls back to the PatientName property: with "Bella" set,
    // getPatientIDFromName() gives 90001 in the tests.
    const QString name = incPatientName.isEmpty() ? m_patientName : incPatientName;
    const QString sql = QStringLiteral("SELECT * FROM patients WHERE Patient_Name = '") + SQLTidy(name)
        + QStringLiteral("'");
    m_patientID = m_query.lookUpId<qint32>(sql, QStringLiteral("Patient_ID"), m_qrs);
    return m_patientID;
}

void GetPatient::createRS()
{
    m_qrs = m_query.open(QStringLiteral("SELECT * FROM patients WHERE Patient_ID = ") + QString::number(m_patientID));
}
