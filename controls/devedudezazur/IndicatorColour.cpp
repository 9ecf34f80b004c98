/*
 * Picks a cell's colour by checking the stored type first, so only numeric cells are compared with
 * the codes 0, 1 and 2, and everything else is NoCode.
 */
#include "IndicatorColour.h"

namespace IndicatorColour {

namespace {

// Only a number equals a code; a text never does, whatever it reads.
bool isNumber(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

}

QColor of(const QVariant &cell)
{
    if (cell.isNull() || !isNumber(cell))
        return NoCode;
    // The comparison is exact: 2.0 gives Effective, while 2.5 gives NoCode.
    const double code = cell.toDouble();
    if (code == 0)
        return NotEffective;
    if (code == 1)
        return PartlyEffective;
    if (code == 2)
        return Effective;
    return NoCode;
}

}
