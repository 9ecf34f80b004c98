#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data of the main window's search panel, from the list sources (KORLISTS), the drug
// record (KORMONO) and the two databases (KORBASE). Each call creates its query object,
// reads every row in the order the source gives them and releases the object again; errors
// of the data layer reach the caller.
namespace SearchLists {

// Column 1 of every row of a fixed drug-database list ("KORLISTS.Generic_Name",
// "KORLISTS.Brand_Name", "KORLISTS.Category", "KORLISTS.Body_System").
QStringList fixedList(const QString &programmaticId);

// Whether the drug database lists drug `drugId` under that generic name (list source
// "KORLISTS.Generic_Name": the ID at position 0, the name at position 1).
bool listsGenericName(qint16 drugId, const QString &genericName);

// One entry per patient: the client's name, " / " and the patient's name.
struct ClientPatient {
    QString text;
    qint32 patientId = 0;
};
QList<ClientPatient> clientPatients();

// The generic name of the drug a brand name belongs to.
QString genericNameOfBrand(const QString &brandName);
// The generic names of the drugs of a category or body system, in generic-name order.
QStringList drugsInCategory(const QString &category);
QStringList drugsInBodySystem(const QString &bodySystem);
// The generic names of the drugs ever prescribed to a patient, in the drug table's order; a
// name equal to the one listed just before it is left out.
QStringList drugsForPatient(qint32 patientId);

}
