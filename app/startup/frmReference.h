#pragma once

#include <QWidget>

class HtmlView;

// "Reference Data": one reference page of the program folder. Modeless and without an owner,
// so it stays open beside (and after) the main window; each reference button reuses it. The
// view keeps its own context menu and keys: reference pages need no customising.
class frmReference : public QWidget {
    Q_OBJECT
public:
    explicit frmReference(QWidget *parent = nullptr);

    // The four pages of the Charts tab's reference buttons.
    static inline const QString TemperatureChart = QStringLiteral("temperature_conversion_chart.htm");
    static inline const QString WeightsAndMeasures = QStringLiteral("weights_and_measures.htm");
    static inline const QString CommonAbbreviations = QStringLiteral("common_abbreviations.htm");
    static inline const QString BodySurfaceAreaChart = QStringLiteral("bsachart.htm");

    // Loads the page of the program folder into the view.
    void Navigate2(const QString &pageName);
    // Navigates, then shows the window (again) in front.
    void showPage(const QString &pageName);

    HtmlView *view() const { return m_view; }

private:
    HtmlView *m_view;
};
