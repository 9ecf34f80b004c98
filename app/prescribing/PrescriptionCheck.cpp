/*
 * Merges the patient's history with the prescribed drug, hands the list to the interaction engine
 * and turns its results into warning lists.
 */
#include "PrescriptionCheck.h"

#include "CheckedDrugNames.h"
#include "ClassCode.h"
#include "IInterax.h"
#include "InteractionResults.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"

namespace PrescriptionCheck {

Outcome run(qint32 patientId, qint16 drugId, const QDate &endDate, ProgressLabel &progress, const QLocale &locale)
{
    // Read once; the ofDrug lambda below reuses it.
    PatientHistory history(patientId);
    const QList<HistoryMerge::Drug> merged = HistoryMerge::merge(drugId, endDate, history.all());
    Outcome outcome;
    // The merged list always starts with the prescribed drug, so fewer than two entries leaves an
    // unchecked, empty outcome.
    if (merged.size() < 2)
        return outcome;

    outcome.checked = true;
    for (const HistoryMerge::Drug &drug : merged) {
        outcome.drugIDs.append(drug.drugId);
        // Only the first entry gets a null date: with drugs 12 (June) and 40 (March), lastDates is
        // [null, March].
        outcome.lastDates.append(outcome.lastDates.isEmpty() ? QDate() : drug.endDate);
    }
    QList<qint16> drugIDs = outcome.drugIDs;
    const auto checker = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.OneDrugInterax"));
    // The prescribed drug is not counted: three drugs give 2.
    qint16 numberOfDrugsToCheck = static_cast<qint16>(drugIDs.size() - 1);
    checker->Interax(drugIDs, numberOfDrugsToCheck, &progress, MakeClassCode(drugIDs.at(0)), outcome.lastDates);
    const InteractionResults results = InteractionResults::of(*checker);

    progress.setCaption(QStringLiteral("Calculating "));
    progress.Refresh();
    if (!results.isEmpty()) {
        // The drugs the engine kept (it sets the ones it left out to 0) are those the results name.
        outcome.lists = WarningLists::build(
            results, CheckedDrugNames::of(drugIDs, checker->CheckedGenericNames()), [&history](qint16 drug) { return history.ofDrug(drug); },
            InteractionListEntry::Washout::Included, locale);
    }
    return outcome;
}

}
