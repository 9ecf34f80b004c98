#pragma once

#include "ClientRecord.h"

#include <QList>
#include <QString>

#include <optional>

// What the client and patient editors read and write in the databases, through the data
// libraries. A statement the client database refuses has shown KORBASE's database error box;
// the callers learn that it did not run and keep what the user typed.
namespace ClientEditorData {

// One client; a column without a value reads as "".
ClientRecord client(qint32 clientId);

struct Patient {
    qint32 clientId = 0;
    QString name;
    QString type;
    QString size;
};
Patient patient(qint32 patientId);

// Inserts a client and gives the new row's own ID; nothing when the database refused it.
std::optional<qint32> addClient(const ClientRecord &client);

// Runs one statement on the client database; false when it was refused.
bool run(const QString &sql);

// The animal types a patient may have, in display order, with their size classes ("General"
// is no animal's type).
struct AnimalType {
    QString type;
    QString size;
};
QList<AnimalType> patientTypes();

}
