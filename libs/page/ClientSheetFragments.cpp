/*
 * Builds the HTML pieces of the client information sheet for each PageVariant. openings feeds
 * grouped. withClientLines appends the lines made by clientPatientLines, and clientInfo finishes
 * that result. header and washout stand alone. Every switch covers the three variants; any other
 * value falls through to an empty or unchanged text.
 */
#include "ClientSheetFragments.h"

namespace {

using Query = ClientInfoChoice::Query;

const QString Break = QStringLiteral("<br>");

// The opening of the drug line up to the generic name, in the sheet's size.
QString headerOpening(const char *size)
{
    // %1 appears twice, and the single arg fills both with the same size.
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"%1\"><b>Pharmaceutical: </b></font>"
                          "<font face=\"Arial,Verdana\" size=\"%1\" color=\"#003366\"><b>")
        .arg(QLatin1String(size));
}

}

// PrintWindow and PrintLibrary get identical size-1 fonts. Preview gets size 2.
GroupedHtmlOpenings ClientSheetFragments::openings(PageVariant variant)
{
    switch (variant) {
    case PageVariant::PrintWindow:
        return {QStringLiteral("<font size=\"1\" face=\"Arial,Verdana\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\"><Strong>- "),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">- ")};
    case PageVariant::Preview:
        return {QStringLiteral("<font size=\"2\" face=\"Arial,Verdana\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><Strong>- "),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">- ")};
    case PageVariant::PrintLibrary:
        return {QStringLiteral("<font size=\"1\" face=\"Arial,Verdana\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\"><Strong>- "),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">"),
                QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">- ")};
    }
    return {};
}

QString ClientSheetFragments::grouped(PageVariant variant, const QList<AnimalTextRow> &rows)
{
    return BuildAnimalGroupedHtml(rows, openings(variant), TypeLineRule::SkipGeneralType);
}

ClientPatientLines ClientSheetFragments::clientPatientLines(const QString &clientBox, const QString &patientBox)
{
    // Only the box contents are escaped. An empty box gives "", not a bare "Client: ".
    return {clientBox.isEmpty() ? QString() : QStringLiteral("Client: ") + clientBox.toHtmlEscaped(),
            patientBox.isEmpty() ? QString() : QStringLiteral("Patient: ") + patientBox.toHtmlEscaped()};
}

QString ClientSheetFragments::withClientLines(PageVariant variant, const QString &grouped,
                                              const ClientPatientLines &lines, Query query)
{
    switch (variant) {
    case PageVariant::PrintWindow:
        // A patient line alone is not printed.
        if (lines.client.isEmpty())
            return grouped;
        // By type, a single "<br>" separates the client information from the lines. By size, a
        // rule follows it as well: grouped + "<br><hr>" + "Client: …" + "<br>" + "Patient: …".
        return grouped + (query == Query::ByType ? Break : QStringLiteral("<br><hr>")) + lines.client + Break
            + lines.patient;
    case PageVariant::Preview:
        // The preview appends both breaks even when both lines are empty.
        return grouped + Break + lines.client + Break + lines.patient;
    case PageVariant::PrintLibrary:
        return grouped;
    }
    return grouped;
}

QString ClientSheetFragments::header(PageVariant variant, const QString &genericName, const QString &brandList,
                                     Query query)
{
    switch (variant) {
    case PageVariant::PrintWindow:
        // The print window always puts " (" before and ") " after the brand list. The preview
        // drops the space before "(" when selecting by size, and the print library drops the brand
        // list entirely by size.
        return headerOpening("1") + genericName + QStringLiteral(" (") + brandList + QStringLiteral(") </b></font>");
    case PageVariant::Preview:
        return headerOpening("2") + genericName + (query == Query::ByType ? QStringLiteral(" (") : QStringLiteral("("))
            + brandList + QStringLiteral(")</b></font>");
    case PageVariant::PrintLibrary:
        if (query == Query::ByType)
            return headerOpening("1") + genericName + QStringLiteral(" (") + brandList + QStringLiteral(")</b></font>");
        return headerOpening("1") + genericName + QStringLiteral("</b></font>");
    }
    return {};
}

QString ClientSheetFragments::clientInfo(PageVariant variant, const QString &groupedWithLines, Query query)
{
    // Only the print window, selected by type, gets a trailing break.
    if (variant == PageVariant::PrintWindow && query == Query::ByType)
        return groupedWithLines + Break;
    return groupedWithLines;
}

QString ClientSheetFragments::washout(PageVariant variant, const QString &comments)
{
    switch (variant) {
    case PageVariant::PrintWindow:
        // The two printed variants give the same text at size 1 with a trailing break. The preview
        // uses size 2 and no break.
        return QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: ") + comments
            + QStringLiteral("</font><br>");
    case PageVariant::Preview:
        return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">WASHOUT PERIOD: ") + comments
            + QStringLiteral("</font>");
    case PageVariant::PrintLibrary:
        return QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: ") + comments
            + QStringLiteral("</font><br>");
    }
    return {};
}
