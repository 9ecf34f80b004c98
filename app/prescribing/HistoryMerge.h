#pragma once

#include "PatientHistory.h"

#include <QDate>
#include <QList>

// The drugs of a prescription check: the drug being prescribed, then each drug of the
// patient's history, each once at its first place with the latest end date of all its
// prescriptions.
namespace HistoryMerge {

struct Drug {
    qint16 drugId = 0;
    QDate endDate; // null: a prescription of it has no readable end date
    bool operator==(const Drug &) const = default;
};

// Rows that name no drug are passed over. An end date that cannot be read counts as the
// latest, so that a drug of unknown end is never taken for one whose washout has passed.
QList<Drug> merge(qint16 prescribed, const QDate &endDate, const QList<PatientHistory::Row> &history);

}
