#pragma once

#include <QtGlobal>

class QComboBox;
class QWidget;

// The fixed controls of a chart on its surface: "Select a drug:" (Label1) over the drug list
// cmbDrugs, the legend (red shpIndicatorKey1 "Not Effective" Label3, green shpIndicatorKey3
// "Effective" Label5) and the hidden templates of the rows, shpIndicator_0 and lblParasite_0.
// The surface takes an 8-point face. The program's window and the control place them alike,
// the window's `origin` twips further from the corner; the rows themselves go where ChartLayout
// puts them, whatever the origin.
namespace ChartFace {

struct Origin {
    qint64 left;
    qint64 top;
};
inline constexpr Origin WindowOrigin{120, 120};
inline constexpr Origin ControlOrigin{0, 0};

// Builds the controls on `surface`; returns the drug list: a drop-down list that takes no typing.
QComboBox *build(QWidget *surface, Origin origin);

}
