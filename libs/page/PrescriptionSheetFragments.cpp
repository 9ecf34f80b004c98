/*
 * Produces the fixed HTML fragments of the prescription template. Client-information rows are
 * grouped by the shared builder, using this template's size-2 openings and the SkipGeneralType
 * rule. The other methods wrap their inputs in fixed font markup. Names and comments typed by the
 * user are escaped here, while drug-database text and the sentence HTML pass through unchanged.
 */
#include "PrescriptionSheetFragments.h"

namespace {

const QString Break = QStringLiteral("<br>");
// Bold size-2 opening shared by the prescription and veterinarian-comment blocks; BoldEnd closes
// these and also the header's name font.
const QString BoldOpening = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>");
const QString BoldEnd = QStringLiteral("</b></font>");

}

GroupedHtmlOpenings PrescriptionSheetFragments::openings()
{
    return {QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">"),
            QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><Strong>- "),
            QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">"),
            QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">- ")};
}

QString PrescriptionSheetFragments::grouped(const QList<AnimalTextRow> &rows)
{
    return BuildAnimalGroupedHtml(rows, openings(), TypeLineRule::SkipGeneralType);
}

ClientPatientLines PrescriptionSheetFragments::clientPatientLines(const QString &clientBox, const QString &patientBox)
{
    // An empty box yields an empty line rather than a bare label, and prescription() checks the
    // client line to decide whether to print either line.
    return {clientBox.isEmpty() ? QString() : QStringLiteral("<i>Client:</i> ") + clientBox.toHtmlEscaped(),
            patientBox.isEmpty() ? QString() : QStringLiteral("<i>Patient:</i> ") + patientBox.toHtmlEscaped()};
}

QString PrescriptionSheetFragments::header(const QString &genericName)
{
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>Pharmaceutical: </b></font>"
                          "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>")
        + genericName + BoldEnd;
}

QString PrescriptionSheetFragments::clientInfo(const QString &grouped)
{
    return grouped + Break;
}

QString PrescriptionSheetFragments::prescription(const ClientPatientLines &lines, const QString &sentenceHtml)
{
    QString text;
    // Only the client line decides here: with a client but no patient, the empty patient line's
    // break and the blank line still print.
    if (!lines.client.isEmpty())
        text = lines.client + Break + lines.patient + QStringLiteral("<br>&nbsp;<br>");
    return BoldOpening + text + sentenceHtml + BoldEnd;
}

QString PrescriptionSheetFragments::vetComments(PageVariant variant, const QString &typedComments)
{
    if (variant == PageVariant::PrintLibrary)
        return emptyBlock();
    return BoldOpening + typedComments.toHtmlEscaped() + BoldEnd;
}

QString PrescriptionSheetFragments::emptyBlock()
{
    return QStringLiteral("<p>");
}

QString PrescriptionSheetFragments::washoutHeader()
{
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\"><b>Washout Period:</B></font>");
}

QString PrescriptionSheetFragments::washout(const QString &comments)
{
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">") + comments
        + QStringLiteral("</font><br>") + Break;
}
