#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class ChartLayout;
class QLabel;
class QWidget;
class RoundIndicator;

// The rows a chart adds to the surface it is drawn on: row k (from 1) is the label
// lblParasite_k with the parasite's name and the indicator shpIndicator_k, placed by the chart's
// layout. Indicators stay hidden until a drug's cells colour them.
class ParasiteRows {
public:
    explicit ParasiteRows(QWidget *surface);
    ParasiteRows(const ParasiteRows &) = delete;
    ParasiteRows &operator=(const ParasiteRows &) = delete;

    // The twips the longest of these names needs as a label on the surface, in its font.
    qint64 widestLabel(const QStringList &parasites) const;
    // Adds a row for each parasite after the rows already there.
    void place(const QStringList &parasites, const ChartLayout &layout);
    // Gives row k the colour of cell k and shows its indicator; a row without a cell has no code.
    void colour(const QVariantList &cells);
    // Takes every added row off the surface.
    void remove();

    int count() const { return static_cast<int>(m_labels.size()); }

private:
    QWidget *m_surface;
    QList<QPointer<QLabel>> m_labels;
    QList<QPointer<RoundIndicator>> m_indicators;
};
