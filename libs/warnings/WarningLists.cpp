#include "WarningLists.h"

#include "InteractionResults.h"

using InteractionListEntry::HistoryBlock;
using InteractionListEntry::Prescription;
using InteractionResultDrugs::NamedDrug;

WarningLists WarningLists::build(const InteractionResults &results, const QList<CheckedDrug> &checked,
                                 const HistoryOfDrug &history, InteractionListEntry::Washout washout,
                                 const QLocale &locale)
{
    const auto blockOf = [&](const NamedDrug &drug) {
        return HistoryBlock{drug.name, drug.id != 0 ? history(drug.id) : QList<Prescription>()};
    };
    const auto entry = [&](const QString &result, const QList<NamedDrug> &drugs) {
        QList<HistoryBlock> blocks;
        for (const NamedDrug &drug : drugs)
            blocks.append(blockOf(drug));
        return InteractionListEntry::compose(result, blocks, washout, locale);
    };

    WarningLists lists;
    for (const QString &result : results.general) {
        if (!result.isEmpty())
            lists.general.append(entry(result, {InteractionResultDrugs::ofGeneral(result, checked)}));
    }
    for (const QString &result : results.drugs) {
        if (!result.isEmpty())
            lists.drugs.append(entry(result, InteractionResultDrugs::ofDrugPair(result, checked)));
    }
    for (qsizetype i = 0; i < results.categories.size(); ++i) {
        const QString &result = results.categories.at(i);
        if (!result.isEmpty()) {
            lists.categories.append(
                {entry(result, {InteractionResultDrugs::ofCategory(result, checked)}), results.categoryIDs.value(i)});
        }
    }
    return lists;
}
