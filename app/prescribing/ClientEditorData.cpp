/*
 * Reads clients, patients and animal types through data-library objects created by name. Each read
 * follows the same order: set the ID or SQL, call createRS, read the recordset, then call cleanup.
 * Inserting a client goes through the client object's AddClient. Other statements go through the
 * statement runner, and only whether they ran reaches the caller.
 */
#include "ClientEditorData.h"

#include "ClassCode.h"
#include "ClientStatement.h"
#include "IGetClient.h"
#include "IGetPatient.h"
#include "ISQLGenieC.h"
#include "IrsGenerator.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {
// Reads one column of the current row as text; a column with no value gives an empty string
// through toTextOrEmpty.
QString text(const Recordset &rows, const char *column)
{
    return VariantConvert::toTextOrEmpty(rows.value(QLatin1String(column)));
}
}

namespace ClientEditorData {

ClientRecord client(qint32 clientId)
{
    auto query = ObjectFactory::createAs<IGetClient>(QStringLiteral("KORCLIENT.GetClient"));
    query->setClientID(clientId);
    query->createRS();
    const Recordset &row = *query->qrs();
    // The brace order must match ClientRecord's members, Name through Email. Every value is copied
    // into the record before cleanup, because row is a reference to the query's recordset.
    ClientRecord record{text(row, "Name"),      text(row, "Address1"),      text(row, "Address2"),
                        text(row, "City"),      text(row, "State"),         text(row, "ZIP"),
                        text(row, "Day_Phone"), text(row, "Evening_Phone"), text(row, "Email")};
    query->cleanup();
    return record;
}

Patient patient(qint32 patientId)
{
    auto query = ObjectFactory::createAs<IGetPatient>(QStringLiteral("KORCLIENT.GetPatient"));
    query->setPatientID(patientId);
    query->createRS();
    const Recordset &row = *query->qrs();
    // Client_ID is read as a number so the patient editor knows whose patient this is; the other
    // three columns are read as text.
    Patient found{VariantConvert::toInt32(row.value(QStringLiteral("Client_ID"))), text(row, "Patient_Name"),
                  text(row, "Patient_Type"), text(row, "Patient_Size")};
    query->cleanup();
    return found;
}

std::optional<qint32> addClient(const ClientRecord &client)
{
    auto query = ObjectFactory::createAs<IGetClient>(QStringLiteral("KORCLIENT.GetClient"));
    // No row is read here: the new ID, or nothing, comes straight from AddClient.
    return query->AddClient(client);
}

bool run(const QString &sql)
{
    auto statement = ObjectFactory::createAs<ISQLGenieC>(QStringLiteral("KORBASE.SQLGenieC"));
    // Only the ran flag of ClientStatement's result is kept, so callers see a plain true or false.
    return ClientStatement::run(*statement, sql).ran;
}

QList<AnimalType> patientTypes()
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql = QStringLiteral("Select * From animalTypes Order By Sequencer");
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()));
    QList<AnimalType> types;
    // Walks every row from the first until eof and skips the "General" row. For rows Cat, General,
    // Dog in Sequencer order, the list holds Cat then Dog, each with its size.
    for (Recordset &rows = *query->qrs(); !rows.eof(); rows.moveNext()) {
        const QString type = text(rows, "Animal_Type");
        if (type != QLatin1String("General"))
            types.append({type, text(rows, "Animal_Size")});
    }
    query->cleanup();
    return types;
}

}
