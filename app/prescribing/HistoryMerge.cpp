/*
 * Builds the deduplicated drug list for an interaction check, merging repeated history rows into
 * one entry per drug.
 */
#include "HistoryMerge.h"

#include <algorithm>

namespace HistoryMerge {

namespace {
// True when candidate should replace kept: a kept unknown date is never replaced, and an unknown
// candidate beats any known one.
bool later(const QDate &candidate, const QDate &kept)
{
    if (!kept.isValid())
        return false;
    return !candidate.isValid() || candidate > kept;
}
}

QList<Drug> merge(qint16 prescribed, const QDate &endDate, const QList<PatientHistory::Row> &history)
{
    QList<Drug> drugs{{prescribed, endDate}};
    for (const PatientHistory::Row &row : history) {
        if (!row.drugId)
            continue;
        const auto same = std::find_if(drugs.begin(), drugs.end(),
                                       [&row](const Drug &drug) { return drug.drugId == *row.drugId; });
        if (same == drugs.end())
            drugs.append({*row.drugId, row.end});
        else if (later(row.end, same->endDate))
            same->endDate = row.end;
    }
    return drugs;
}

}
