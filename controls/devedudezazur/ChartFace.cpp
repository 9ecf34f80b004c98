/*
 * Builds the fixed controls of a chart. Each widget is created with the surface as its parent,
 * given its object name and moved to a twip offset plus the origin, converted to pixels by
 * DesignScale. Labels size themselves to their text, circles take the indicator diameter, and the
 * drug list keeps its hinted height. Only the drug list is handed back; the surface owns the rest.
 */
#include "ChartFace.h"

#include "ChartLayout.h"
#include "IndicatorColour.h"
#include "RoundIndicator.h"
#include "DesignScale.h"

#include <QComboBox>
#include <QLabel>

namespace ChartFace {

namespace {

// Width of the drug list in twips.
constexpr qint64 DrugListWidth = 2415;

// The origin is added before converting: at WindowOrigin {120,120}, cmbDrugs at (360,240) lands at
// twips (480,360).
template <typename T>
T *placed(T *control, const char *name, Origin origin, qint64 left, qint64 top)
{
    control->setObjectName(QLatin1String(name));
    control->move(DesignScale::fromTwips(origin.left + left), DesignScale::fromTwips(origin.top + top));
    return control;
}

QLabel *caption(QWidget *surface, const QString &text, const char *name, Origin origin, qint64 left, qint64 top)
{
    auto *label = placed(new QLabel(text, surface), name, origin, left, top);
    // No size is given, so the label fits its own text.
    label->adjustSize();
    return label;
}

RoundIndicator *circle(QWidget *surface, const QColor &colour, const char *name, Origin origin, qint64 left,
                       qint64 top)
{
    auto *indicator = placed(new RoundIndicator(colour, surface), name, origin, left, top);
    // Square, so the circle's width and height are both the indicator diameter.
    const int size = DesignScale::fromTwips(ChartLayout::IndicatorSize);
    indicator->resize(size, size);
    return indicator;
}

}

QComboBox *build(QWidget *surface, Origin origin)
{
    caption(surface, QStringLiteral("Select a drug:"), "Label1", origin, 0, 0);

    auto *drugs = placed(new QComboBox(surface), "cmbDrugs", origin, 360, 240);
    drugs->setEditable(false);
    // Only the width is fixed; the height stays the one the style hints.
    drugs->resize(DesignScale::fromTwips(DrugListWidth), drugs->sizeHint().height());

    // The yellow code has no key.
    circle(surface, IndicatorColour::NotEffective, "shpIndicatorKey1", origin, 3000, 120);
    caption(surface, QStringLiteral("Not Effective"), "Label3", origin, 3360, 120);
    circle(surface, IndicatorColour::Effective, "shpIndicatorKey3", origin, 3000, 360);
    caption(surface, QStringLiteral("Effective"), "Label5", origin, 3360, 360);

    // Row template, kept hidden at the first row's place.
    circle(surface, IndicatorColour::NoCode, "shpIndicator_0", origin, 0, 840)->hide();
    auto *labelTemplate = placed(new QLabel(QStringLiteral("Drug Names are added here"), surface), "lblParasite_0",
                                 origin, 360, 840);
    labelTemplate->resize(DesignScale::fromTwips(ChartLayout::LabelWidth), DesignScale::fromTwips(ChartLayout::LabelHeight));
    labelTemplate->hide();
    return drugs;
}

}
