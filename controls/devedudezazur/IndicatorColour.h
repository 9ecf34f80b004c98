#pragma once

#include <QColor>
#include <QVariant>

// The colour code of a chart cell: 0 not effective (red), 2 effective (green), 1 the third code
// (yellow); any other value (another number, a text, even "2", an empty cell) has no code (white).
namespace IndicatorColour {

inline const QColor NotEffective = QColor(255, 0, 0);
inline const QColor PartlyEffective = QColor(255, 255, 0);
inline const QColor Effective = QColor(0, 255, 0);
inline const QColor NoCode = QColor(255, 255, 255);

QColor of(const QVariant &cell);

}
