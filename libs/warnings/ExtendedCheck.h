#pragma once

#include "PatientHistory.h"
#include "WarningLists.h"

#include <QList>
#include <QLocale>

#include <optional>

class ProgressLabel;

// The whole-history check behind "Show All Interactions": the drug being prescribed and
// every drug the patient was ever prescribed, each once, checked all against all by a new
// Interaxiom. No drug is left out for its washout period, so the entries carry no washout
// sentence.
namespace ExtendedCheck {

// The drug being prescribed first, then each drug of the history once, where it first
// appears; rows that name no drug are passed over.
QList<qint16> drugList(qint16 prescribed, const QList<PatientHistory::Row> &rows);

// Runs the check for one patient; `progress` reads "Calculating Interactions " with the
// engine's dots, then "Calculating " while the entries are composed. Nothing (and an empty
// progress caption) when fewer than two drugs are left to check.
std::optional<WarningLists> run(qint32 patientId, qint16 prescribed, ProgressLabel &progress,
                                const QLocale &locale = QLocale());

}
