/*
 * Builds the UPDATE and INSERT statements of the client and patient editors as plain strings. Each
 * typed text is passed through SQLTidy and placed inside single quotes. Each ID is written with
 * QString::number, so it appears unquoted as a bare number.
 */
#include "ClientEditorSql.h"

#include "SQLTidy.h"

namespace ClientEditorSql {

QString updateClient(const ClientRecord &client, qint32 clientId)
{
    // The nine columns follow ClientRecord's order. For the name O'Brien and client ID 7, the text
    // begins UPDATE clients SET Name = 'O''Brien', and ends WHERE Client_ID = 7.
    return QStringLiteral("UPDATE clients SET ") + QStringLiteral("Name = '") + SQLTidy(client.Name)
        + QStringLiteral("',Address1 = '") + SQLTidy(client.Address1) + QStringLiteral("',")
        + QStringLiteral("Address2 = '") + SQLTidy(client.Address2) + QStringLiteral("',City = '")
        + SQLTidy(client.City) + QStringLiteral("',") + QStringLiteral("State = '") + SQLTidy(client.State)
        + QStringLiteral("',ZIP = '") + SQLTidy(client.ZIP) + QStringLiteral("',") + QStringLiteral("Day_Phone = '")
        + SQLTidy(client.Day_Phone) + QStringLiteral("',Evening_Phone = '") + SQLTidy(client.Evening_Phone)
        + QStringLiteral("',") + QStringLiteral("Email = '") + SQLTidy(client.Email)
        + QStringLiteral("' WHERE Client_ID = ") + QString::number(clientId);
}

QString insertPatient(qint32 clientId, const QString &name, const QString &type, const QString &size)
{
    // The column list and the VALUES order must match: the client ID comes first and unquoted,
    // then the name, type and size, each quoted.
    return QStringLiteral("INSERT INTO patients ") + QStringLiteral("(Client_ID, Patient_Name, Patient_Type, Patient_Size) ")
        + QStringLiteral("VALUES") + QStringLiteral("(") + QString::number(clientId) + QStringLiteral(",'")
        + SQLTidy(name) + QStringLiteral("','") + SQLTidy(type) + QStringLiteral("','") + SQLTidy(size)
        + QStringLiteral("')");
}

QString updatePatient(qint32 patientId, const QString &name, const QString &type, const QString &size)
{
    // Only the name, type and size change; the patient stays with the client already stored for
    // it.
    return QStringLiteral("UPDATE patients SET ") + QStringLiteral("Patient_Name = '") + SQLTidy(name)
        + QStringLiteral("',") + QStringLiteral("Patient_Type = '") + SQLTidy(type) + QStringLiteral("',")
        + QStringLiteral("Patient_Size = '") + SQLTidy(size) + QStringLiteral("'")
        + QStringLiteral(" WHERE Patient_ID = ") + QString::number(patientId);
}

}
