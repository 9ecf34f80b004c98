/*
 * Makes, colours and deletes the widgets of a chart's rows on a surface. widestLabel measures
 * names in the surface's font for ChartLayout. place adds one label and one hidden indicator per
 * parasite at the layout's positions, and colour then shows the indicators. The rows are numbered
 * from the count already placed, so repeated place calls append until remove deletes everything.
 */
#include "ParasiteRows.h"

#include "ChartLayout.h"
#include "IndicatorColour.h"
#include "RoundIndicator.h"
#include "DesignScale.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

ParasiteRows::ParasiteRows(QWidget *surface) : m_surface(surface) {}

qint64 ParasiteRows::widestLabel(const QStringList &parasites) const
{
    // Measured in the surface's current font, so a later change of font is not reflected.
    const QFontMetricsF metrics(m_surface->font());
    qreal widest = 0;
    for (const QString &parasite : parasites)
        widest = std::max(widest, metrics.horizontalAdvance(parasite));
    // A pixel to spare, for the rounding of the label's edges.
    return widest > 0 ? DesignScale::toTwips(int(std::ceil(widest)) + 1) : 0;
}

void ParasiteRows::place(const QStringList &parasites, const ChartLayout &layout)
{
    for (const QString &parasite : parasites) {
        // Continues after rows already placed, so the layout must cover all rows placed so far.
        const qint64 index = m_labels.size();
        // Numbered from 1, since the templates carry the _0 names.
        const QString number = QString::number(index + 1);
        const ChartLayout::RowPlace place = layout.row(index);

        auto *label = new QLabel(m_surface);
        label->setObjectName(QStringLiteral("lblParasite_") + number);
        // A name from the drug database is shown as it stands, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(parasite);
        label->setGeometry(
            DesignScale::fromTwips(place.labelLeft, place.top, layout.labelWidth(), ChartLayout::LabelHeight));
        label->show();
        m_labels << label;

        auto *indicator = new RoundIndicator(IndicatorColour::NoCode, m_surface);
        indicator->setObjectName(QStringLiteral("shpIndicator_") + number);
        indicator->setGeometry(DesignScale::fromTwips(place.indicatorLeft, place.top, ChartLayout::IndicatorSize,
                                                      ChartLayout::IndicatorSize));
        // Stays hidden until colour gives it a colour.
        indicator->hide();
        m_indicators << indicator;
    }
}

void ParasiteRows::colour(const QVariantList &cells)
{
    for (qsizetype k = 0; k < m_indicators.size(); ++k) {
        // A QPointer reads null once its widget has been deleted elsewhere, and such rows are
        // skipped.
        if (RoundIndicator *indicator = m_indicators.at(k)) {
            // Rows beyond the cells given are white; cells beyond the rows are ignored.
            indicator->setColour(k < cells.size() ? IndicatorColour::of(cells.at(k)) : IndicatorColour::NoCode);
            indicator->show();
        }
    }
}

void ParasiteRows::remove()
{
    // A widget already deleted gives a null pointer here, and deleting null does nothing.
    for (const QPointer<QLabel> &label : std::as_const(m_labels))
        delete label.data();
    for (const QPointer<RoundIndicator> &indicator : std::as_const(m_indicators))
        delete indicator.data();
    m_labels.clear();
    m_indicators.clear();
}
