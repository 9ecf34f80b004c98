#pragma once

#include "AnimalGroupedHtml.h"

#include <QList>
#include <QString>

// What the dosage calculator reads of the drug database. Each call creates its query object
// by identifier, reads every row in the order the source gives them and releases the object;
// errors of the data layer (a generic name the database lacks included) reach the caller.
namespace DosageDrugData {

struct DrugEntry {
    QString genericName;
    qint16 drugId = 0;
    bool operator==(const DrugEntry &) const = default;
};

// The drug forms of one drug; "" for a target the drug has no row for.
struct DrugForms {
    QString veterinary;
    QString human;
    bool operator==(const DrugForms &) const = default;
};

// Every generic name with its DrugID, by generic name (list source "KORLISTS.Generic_Name").
QList<DrugEntry> genericNames();
// The dosage rows of the drug of that generic name: size, type and Dosage_Info, ordered by
// the size's and then the type's Sequencer ("KORMONO.DosagesByDrug").
QList<AnimalTextRow> dosageRows(const QString &genericName);
// Its "Veterinary" and "Human" forms ("KORMONO.DrugFormsByDrug"); of two rows for one target
// the later one counts, rows of other targets do not.
DrugForms drugForms(const QString &genericName);

}
