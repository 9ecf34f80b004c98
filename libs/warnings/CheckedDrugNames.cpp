/*
 * Maps each nonzero drug ID to the name at its first position; an index past the names list gives
 * an empty name.
 */
#include "CheckedDrugNames.h"

namespace CheckedDrugNames {

QHash<qint16, QString> of(const QList<qint16> &drugIDs, const QStringList &namesByPosition)
{
    QHash<qint16, QString> names;
    for (qsizetype i = 0; i < drugIDs.size(); ++i) {
        const qint16 id = drugIDs.at(i);
        if (id != 0 && !names.contains(id))
            names.insert(id, namesByPosition.value(i));
    }
    return names;
}

}
