#pragma once

#include <QString>
#include <QStringList>

// What the main window asks of the antiparasitic chart window (frmDevedudezazurChart): a
// fresh window per chart button, its tag set to the species word and its caption to the
// button's caption, shown modally. When activated it builds the chart from the table the
// tag names; closing it unloads it.
class IChartWindow {
public:
    virtual ~IChartWindow() = default;

    virtual QString tag() const = 0;
    virtual void setTag(const QString &species) = 0;

    // The species words a tag may hold; the chart table is the word followed by
    // "_Parasite_Chart".
    static QStringList species()
    {
        return {QStringLiteral("Cats"), QStringLiteral("Cattle"), QStringLiteral("Dogs"), QStringLiteral("Horses"),
                QStringLiteral("Poultry"), QStringLiteral("Sheep"), QStringLiteral("Swine")};
    }
    // The chart table of a tag, or the empty text for a word not in the list.
    static QString chartTable(const QString &tag)
    {
        return species().contains(tag) ? tag + QStringLiteral("_Parasite_Chart") : QString();
    }
};
