#pragma once

#include <QString>
#include <QStringList>

// The animal kinds that have an antiparasitic chart. A chart table is named by its kind and
// "_Parasite_Chart"; the name is only ever made from this list, never from the text a caller
// passes, so nothing from outside reaches the SQL.
namespace ChartKinds {

// "Cats", "Cattle", "Dogs", "Horses", "Poultry", "Sheep", "Swine".
QStringList all();

// The kind as the list spells it, for a text naming it in any letter case; "" for any other text.
QString canonical(const QString &kind);

// The chart table of a kind; any other text is an error (Invalid procedure call or argument).
QString chartTable(const QString &kind);

}
