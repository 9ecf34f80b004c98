/*
 * Builds the list of the prescribed drug and every drug in the patient's history, then has a fresh
 * checker compare them all. The checker's results become warning lists that use the checker's
 * generic names and the history's prescriptions per drug. Captions on `progress` mark each stage.
 */
#include "ExtendedCheck.h"

#include "CheckedDrugNames.h"
#include "ClassCode.h"
#include "IInterax.h"
#include "InteractionResults.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"

namespace {
// Repaints straight after the caption changes, so the new text shows while the long check is still
// running.
void show(ProgressLabel &progress, const QString &caption)
{
    progress.setCaption(caption);
    progress.Refresh();
}
}

namespace ExtendedCheck {

QList<qint16> drugList(qint16 prescribed, const QList<PatientHistory::Row> &rows)
{
    QList<qint16> drugs{prescribed};
    for (const PatientHistory::Row &row : rows) {
        if (row.drugId && !drugs.contains(*row.drugId))
            drugs.append(*row.drugId);
    }
    return drugs;
}

std::optional<WarningLists> run(qint32 patientId, qint16 prescribed, ProgressLabel &progress, const QLocale &locale)
{
    show(progress, QStringLiteral("Calculating Interactions "));
    PatientHistory history(patientId);
    QList<qint16> drugIDs = drugList(prescribed, history.all());
    // One drug has nothing to pair with; the caption is cleared before returning.
    if (drugIDs.size() < 2) {
        show(progress, QString());
        return std::nullopt;
    }

    const auto checker = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
    // Every drug after the first is counted: for the prescribed drug and two history drugs, 3 - 1
    // = 2.
    qint16 numberOfDrugsToCheck = static_cast<qint16>(drugIDs.size() - 1);
    checker->Interax(drugIDs, numberOfDrugsToCheck, &progress, MakeClassCode(drugIDs.at(0)));
    const InteractionResults results = InteractionResults::of(*checker);

    show(progress, QStringLiteral("Calculating "));
    // No results gives empty lists rather than nothing, and the caption stays at "Calculating ".
    if (results.isEmpty())
        return WarningLists{};
    return WarningLists::build(
        results, CheckedDrugNames::of(drugIDs, checker->CheckedGenericNames()), [&history](qint16 drug) { return history.ofDrug(drug); },
        InteractionListEntry::Washout::LeftOut, locale);
}

}
