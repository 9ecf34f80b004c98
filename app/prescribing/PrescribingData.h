#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The prescription writer's data, read through the data libraries: each call creates its
// query object, reads every row in the order the source gives them and releases the object.
// Errors of the data layer reach the caller.
namespace PrescribingData {

// One entry of a pick list: what the box shows and the ID of its row.
struct ListEntry {
    QString text;
    qint32 id = 0;
};

// Every generic name with its DrugID, by generic name.
QList<ListEntry> genericNames();
// Every brand name with its drug's DrugID, by brand name.
QList<ListEntry> brandNames();
// The brand names of a drug, in the order the table holds them.
QStringList brandNamesOfDrug(qint16 drugId);
// The generic name of a drug.
QString genericNameOfDrug(qint16 drugId);

// Every client (Name, Client_ID), by name.
QList<ListEntry> clients();
// The patients (Patient_Name, Patient_ID) of one client, by patient name.
QList<ListEntry> patientsOfClient(qint32 clientId);

}
