#include "CheckedDrugNames.h"

namespace CheckedDrugNames {

QList<CheckedDrug> of(const QList<qint16> &drugIDs, const QStringList &namesByPosition)
{
    QList<CheckedDrug> drugs;
    QList<qint16> seen;
    for (qsizetype i = 0; i < drugIDs.size(); ++i) {
        const qint16 id = drugIDs.at(i);
        if (id == 0 || seen.contains(id))
            continue;
        seen.append(id);
        drugs.append({id, namesByPosition.value(i)});
    }
    return drugs;
}

}
