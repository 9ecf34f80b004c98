/*
 * Builds the dosage page's HTML pieces: openings() gives BuildAnimalGroupedHtml its four openings,
 * three of them in the label font, and each fragment ends in a line break.
 */
#include "DosagePageFragments.h"

namespace DosagePageFragments {

namespace {
const QString LabelFont = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
const QString Break = QStringLiteral("<br>");
}

GroupedHtmlOpenings openings()
{
    return {DosageFont, LabelFont + QStringLiteral("<Strong>- "), LabelFont, LabelFont + QStringLiteral("- ")};
}

QString genericName(const QString &drugName)
{
    return drugName + Break;
}

QString dosages(const QList<AnimalTextRow> &rows)
{
    return BuildAnimalGroupedHtml(rows, openings(), TypeLineRule::SkipGeneralType) + Break;
}

}
