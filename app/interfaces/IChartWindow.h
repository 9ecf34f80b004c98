#pragma once

#include <QString>

// What the main window asks of the antiparasitic chart window (frmDevedudezazurChart): a
// fresh window per chart button, its tag set to the species word and its caption to the
// button's caption, shown modally. When first shown it builds the chart from the table the
// tag names; closing it unloads it.
class IChartWindow {
public:
    virtual ~IChartWindow() = default;

    // The species word: one of the chart control's kinds (ChartKinds); the chart table is the
    // word followed by "_Parasite_Chart".
    virtual QString tag() const = 0;
    virtual void setTag(const QString &species) = 0;
};
