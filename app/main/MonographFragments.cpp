/*
 * Builds the HTML fragments of the drug monograph as exact strings. Font-tag constants wrap each
 * topic, small helpers end each fragment with "<br>", and the interactions element is put together
 * from a general part, a category part and a drug part. Topic texts pass through crlfToBr, while
 * washout comments and the grouped client info go in unchanged. The animal-grouped overloads hand
 * their rows and the size-2 label openings to the shared builder.
 */
#include "MonographFragments.h"

namespace {

const QString LabelFont = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
const QString Break = QStringLiteral("<br>");
const QString EndFont = QStringLiteral("</font>");
// A non-breaking space and a break end every interaction entry and the general part, leaving a
// visible blank line between entries.
const QString EntryEnd = QStringLiteral("&nbsp;<br>");

QString boldLabel(const QString &text)
{
    // boldLabel("Drug Interactions") gives the label font followed by "<Strong>- Drug
    // Interactions</Strong></font><br>".
    return LabelFont + QStringLiteral("<Strong>- ") + text + QStringLiteral("</Strong></font><br>");
}

}

const QString MonographFragments::PlainFont = QStringLiteral("<font size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::ContraIndicationsFont =
    QStringLiteral("<font color=\"#800000\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::DosagesFont = QStringLiteral("<font color=\"green\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::AdverseEffectsFont =
    QStringLiteral("<font color=\"#CC9900\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::WashoutFont = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">");
const QString MonographFragments::InteractionsFont = QStringLiteral("<font color=\"red\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::SpecialNotesFont =
    QStringLiteral("<font color=\"#000000\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::ClientInfoFont =
    QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">");
const QString MonographFragments::GeneralInteractionsItem = QStringLiteral("General Interactions");

QString MonographFragments::crlfToBr(const QString &text)
{
    return CrlfToBr(text);
}

GroupedHtmlOpenings MonographFragments::openings(const QString &textFontTag)
{
    // The caller's text font comes first, then the label font with a bold dash, the bare label
    // font, and the label font with a plain dash.
    return {textFontTag, LabelFont + QStringLiteral("<Strong>- "), LabelFont, LabelFont + QStringLiteral("- ")};
}

QString MonographFragments::BuildAnimalGroupedHtml(const QList<AnimalTextRow> &rows, const QString &textFontTag,
                                                   TypeLineRule typeLineRule)
{
    // The global-scope call reaches the shared builder, not this class's overload of the same
    // name.
    return ::BuildAnimalGroupedHtml(rows, openings(textFontTag), typeLineRule);
}

QString MonographFragments::BuildAnimalGroupedHtml(Recordset &rows, const QString &textColumn,
                                                   const QString &textFontTag, TypeLineRule typeLineRule)
{
    // The rows are first read into a list, and the list overload then groups them.
    return BuildAnimalGroupedHtml(ReadAnimalTextRows(rows, textColumn), textFontTag, typeLineRule);
}

QString MonographFragments::genericName(const QString &name)
{
    return name + Break;
}

QString MonographFragments::fontText(const QString &fontTag, const QString &text)
{
    // fontText(PlainFont, "a\r\nb") gives PlainFont + "a<br>b</font><br>".
    return fontTag + crlfToBr(text) + EndFont + Break;
}

QString MonographFragments::brandNames(const QStringList &names)
{
    // The names are joined by ", " and pass through fontText, so a CR LF inside a name also
    // becomes a break.
    return fontText(PlainFont, names.join(QStringLiteral(", ")));
}

QString MonographFragments::groupedTopic(const QString &grouped)
{
    return grouped + Break;
}

QString MonographFragments::washoutPeriod(const QString &comments)
{
    // The washout comments keep their line breaks as stored.
    return WashoutFont + comments + QStringLiteral("</font><br>") + Break;
}

QString MonographFragments::generalInteractionsPart(const QString &text)
{
    return boldLabel(GeneralInteractionsItem) + InteractionsFont + crlfToBr(text) + EndFont + EntryEnd;
}

QString MonographFragments::categoryInteractionsHeader()
{
    return boldLabel(QStringLiteral("Category Interactions"));
}

QString MonographFragments::drugInteractionsHeader()
{
    return boldLabel(QStringLiteral("Drug Interactions"));
}

QString MonographFragments::interactionEntry(const InteractionEntry &entry)
{
    return LabelFont + QStringLiteral("- ") + entry.name + EndFont + Break + InteractionsFont + crlfToBr(entry.info)
        + EndFont + EntryEnd;
}

QString MonographFragments::interactions(const QString &generalText, bool hasGeneral,
                                         const QList<InteractionEntry> &categories, const QList<InteractionEntry> &drugs)
{
    // hasGeneral, not whether the text is empty, decides whether the general part appears.
    QString html = hasGeneral ? generalInteractionsPart(generalText) : QString();
    // Both headers stand even when their part has no entry.
    html += categoryInteractionsHeader();
    for (const InteractionEntry &entry : categories)
        html += interactionEntry(entry);
    html += drugInteractionsHeader();
    for (const InteractionEntry &entry : drugs)
        html += interactionEntry(entry);
    // With no general part, one category entry and no drug entries, the result is the category
    // header, that entry, the drug header and a final "<br>".
    return html + Break;
}

QString MonographFragments::extraLabelNotice()
{
    return SpecialNotesFont + QStringLiteral("The use of this drug in ")
        + QStringLiteral("veterinary patients is considered extra-label as no veterinary approved product is available. ")
        + QStringLiteral("Information regarding its use is derived from general veterinary references such as those "
                         "listed in ")
        + QStringLiteral("the DXO Help File under references. For additional information consult the drug manufacturer. ")
        + QStringLiteral("It remains the responsibility of the prescribing veterinarian to familiarize themselves with ")
        + QStringLiteral("the package insert or additional information provided by the drug manufacturer.</font>");
}

QString MonographFragments::specialNotes(const QString &veterinaryForms)
{
    // Exactly "None": no veterinary product exists.
    if (veterinaryForms == QLatin1String("None"))
        return extraLabelNotice() + Break;
    // Any other value, the empty string included, shows "None" in the special-notes font.
    return SpecialNotesFont + QStringLiteral("None") + EndFont + Break;
}

QString MonographFragments::clientInfoHeader(const QString &genericName)
{
    // The header carries no trailing break, unlike the other elements.
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>") + genericName
        + QStringLiteral("</b></font>");
}

QString MonographFragments::clientInfo(const QString &grouped)
{
    return grouped + Break;
}
