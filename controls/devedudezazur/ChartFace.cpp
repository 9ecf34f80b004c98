#include "ChartFace.h"

#include "ChartLayout.h"
#include "IndicatorColour.h"
#include "RoundIndicator.h"
#include "Twips.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>

namespace ChartFace {

namespace {

constexpr qint64 DrugListWidth = 2415;

template <typename T>
T *placed(T *control, const char *name, Origin origin, qint64 left, qint64 top)
{
    control->setObjectName(QLatin1String(name));
    control->move(Twips::toPixels(origin.left + left), Twips::toPixels(origin.top + top));
    return control;
}

QLabel *caption(QWidget *surface, const QString &text, const char *name, Origin origin, qint64 left, qint64 top)
{
    auto *label = placed(new QLabel(text, surface), name, origin, left, top);
    label->adjustSize();
    return label;
}

RoundIndicator *circle(QWidget *surface, const QColor &colour, const char *name, Origin origin, qint64 left,
                       qint64 top)
{
    auto *indicator = placed(new RoundIndicator(colour, surface), name, origin, left, top);
    const int size = Twips::toPixels(ChartLayout::IndicatorSize);
    indicator->resize(size, size);
    return indicator;
}

}

QComboBox *build(QWidget *surface, Origin origin)
{
    // The widths in twips are made for an 8-point face: in a larger one the longer parasite names
    // would run past their labels.
    QFont font = surface->font();
    font.setPointSize(8);
    surface->setFont(font);

    caption(surface, QStringLiteral("Select a drug:"), "Label1", origin, 0, 0);

    auto *drugs = placed(new QComboBox(surface), "cmbDrugs", origin, 360, 240);
    drugs->setEditable(false);
    drugs->resize(Twips::toPixels(DrugListWidth), drugs->sizeHint().height());

    // The yellow code has no key.
    circle(surface, IndicatorColour::NotEffective, "shpIndicatorKey1", origin, 3000, 120);
    caption(surface, QStringLiteral("Not Effective"), "Label3", origin, 3360, 120);
    circle(surface, IndicatorColour::Effective, "shpIndicatorKey3", origin, 3000, 360);
    caption(surface, QStringLiteral("Effective"), "Label5", origin, 3360, 360);

    circle(surface, IndicatorColour::NoCode, "shpIndicator_0", origin, 0, 840)->hide();
    auto *labelTemplate = placed(new QLabel(QStringLiteral("Drug Names are added here"), surface), "lblParasite_0",
                                 origin, 360, 840);
    labelTemplate->resize(Twips::toPixels(ChartLayout::LabelWidth), Twips::toPixels(ChartLayout::LabelHeight));
    labelTemplate->hide();
    return drugs;
}

}
