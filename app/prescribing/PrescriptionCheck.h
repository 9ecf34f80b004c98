#pragma once

#include "HistoryMerge.h"
#include "WarningLists.h"

#include <QDate>
#include <QList>
#include <QLocale>

class ProgressLabel;

// The interaction check of a prescription: the drug being prescribed against each drug the
// patient was prescribed before (OneDrugInterax), leaving out the earlier drugs whose washout
// period has passed since their latest end date. The drug being prescribed goes in without a
// date, so it is never left out.
namespace PrescriptionCheck {

struct Outcome {
    bool checked = false;         // false: the history holds no other drug, nothing was checked
    QList<qint16> drugIDs;        // as given to the engine
    QList<QDate> lastDates;       // as given to the engine, index for index
    WarningLists lists;           // the entries of the warning dialog's lists
};

// Reads the patient's history and runs the check; `progress` gets the engine's dots and then
// reads "Calculating " while the entries are composed (the caller shows "Calculating
// Interactions " before and empties it after).
Outcome run(qint32 patientId, qint16 drugId, const QDate &endDate, ProgressLabel &progress,
            const QLocale &locale = QLocale());

}
