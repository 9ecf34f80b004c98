/*
 * Sorts a check's result lines into the three lists by their kind, in engine order. Each entry is
 * composed from the line's text and one block per drug the line names.
 */
#include "WarningLists.h"

#include "InteractionResults.h"

#include <QHash>

using InteractionListEntry::HistoryBlock;

WarningLists WarningLists::build(const InteractionResults &results, const QHash<qint16, QString> &checked,
                                 const HistoryOfDrug &history, InteractionListEntry::Washout washout,
                                 const QLocale &locale)
{
    // One block per drug of the line, in the engine's order; a category gets none.
    const auto entry = [&](const InteractionLine &line) {
        QList<HistoryBlock> blocks;
        // Each block takes the drug's name from `checked` (empty when the ID is absent, as
        // QHash::value returns a default QString) and its prescriptions from `history`. `history`
        // is called once per drug per line, so a drug named in three lines is looked up three
        // times.
        for (const qint16 drug : line.drugIDs)
            blocks.append({checked.value(drug), history(drug)});
        return InteractionListEntry::compose(line.text, blocks, washout, locale);
    };

    WarningLists lists;
    for (const InteractionLine &line : results.lines) {
        switch (line.kind) {
        case InteractionLine::Kind::General: lists.general.append(entry(line)); break;
        case InteractionLine::Kind::DrugToDrug: lists.drugs.append(entry(line)); break;
        // Only category rows carry the line's category ID next to the composed entry.
        case InteractionLine::Kind::DrugToCategory: lists.categories.append({entry(line), line.categoryID}); break;
        }
    }
    return lists;
}
