#pragma once

#include <QList>
#include <QString>

// Drug IDs written as text ("1, 2,3"): each item a whole number, blanks around it allowed.
// Anything else is a type mismatch, a number outside the 16-bit range an overflow; nothing
// of the text ever reaches SQL but the numbers read from it.
namespace DrugIDText {

qint16 toDrugID(const QString &item);
// The items between the commas; an empty text gives no items.
QList<qint16> toDrugIDs(const QString &list);

}
