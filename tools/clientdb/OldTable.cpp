/*
 * Finds a column's position by case-insensitive name; the first match wins, otherwise -1.
 */
#include "OldTable.h"

int OldTable::columnIndex(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
