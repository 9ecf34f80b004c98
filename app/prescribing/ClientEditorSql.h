#pragma once

#include "ClientRecord.h"

#include <QString>

// The statements of the client and patient editors. Every text goes through SQLTidy (trimmed,
// apostrophes doubled, so a typed quote can only ever be a quote); IDs are numbers.
namespace ClientEditorSql {

QString updateClient(const ClientRecord &client, qint32 clientId);
QString insertPatient(qint32 clientId, const QString &name, const QString &type, const QString &size);
QString updatePatient(qint32 patientId, const QString &name, const QString &type, const QString &size);

}
