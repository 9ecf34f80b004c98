/*
 * Turns a printed prescription into one patientHistory INSERT and runs it through a new KORBASE
 * statement object.
 */
#include "PrescriptionRecord.h"

#include "ClientStatement.h"
#include "ISQLGenieC.h"
#include "ObjectFactory.h"
#include "SQLTidy.h"

QString PrescriptionRecord::insertStatement() const
{
    const auto quoted = [](const QDate &date) { return QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\''); };
    return QStringLiteral("INSERT INTO patientHistory (PatientID,DrugID,StartDate,EndDate,VetComments,PrescriptionText) ")
        + QStringLiteral("VALUES (") + QString::number(patientId) + QLatin1Char(',') + QString::number(drugId)
        + QLatin1Char(',') + quoted(startDate) + QLatin1Char(',') + quoted(endDate) + QStringLiteral(",'")
        + SQLTidy(vetComments) + QStringLiteral(" ','") + SQLTidy(prescriptionText) + QStringLiteral("')");
}

bool PrescriptionRecord::store() const
{
    // Each store makes its own statement object by name, so no earlier run's state carries over.
    const auto statement = ObjectFactory::createAs<ISQLGenieC>(QStringLiteral("KORBASE.SQLGenieC"));
    return ClientStatement::run(*statement, insertStatement()).ran;
}
