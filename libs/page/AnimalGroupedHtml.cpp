/*
 * Turns a topic's per-animal rows into HTML grouped by size. ReadAnimalTextRows copies size, type
 * and text from a row set. BuildAnimalGroupedHtml walks those rows, keeping the previous row's
 * size to decide between opening a new group and adding a further row. skipsTypeLine applies the
 * caller's rule to a group's opening row.
 */
#include "AnimalGroupedHtml.h"

#include "Recordset.h"

namespace {

const QString General = QStringLiteral("General");
const QString EndFont = QStringLiteral("</font>");
const QString Break = QStringLiteral("<br>");
const QString EntryEnd = QStringLiteral("&nbsp;<br>");

// SkipGeneralType skips any "General" type, whatever the size. The other rule also needs the size
// to be "General".
bool skipsTypeLine(const AnimalTextRow &row, TypeLineRule rule)
{
    if (rule == TypeLineRule::SkipGeneralType)
        return row.type == General;
    return row.type == General && row.size == General;
}

}

QString CrlfToBr(const QString &text)
{
    QString html = text;
    return html.replace(QStringLiteral("\r\n"), Break);
}

QString BuildAnimalGroupedHtml(const QList<AnimalTextRow> &rows, const GroupedHtmlOpenings &openings,
                               TypeLineRule typeLineRule)
{
    QString html;
    QString previousSize;
    // previousSize starts empty, so without this flag a first row with an empty size would not
    // open a group.
    bool first = true;
    for (const AnimalTextRow &row : rows) {
        const QString text = openings.text + CrlfToBr(row.text) + EndFont;
        if (first || row.size != previousSize) {
            // The fixed closing tags end the heading that openings.groupHeading opens, including
            // its bold.
            html += openings.groupHeading + row.size + QStringLiteral("</Strong></font><br>") + openings.groupBody;
            if (!skipsTypeLine(row, typeLineRule))
                html += QStringLiteral("- ") + row.type + Break;
            // EndFont closes the font opened by groupBody, before the row's own text font starts.
            html += EndFont + text + EntryEnd;
            previousSize = row.size;
            first = false;
        } else {
            html += openings.furtherRow + row.type + EndFont + Break + text + EntryEnd;
        }
    }
    return html;
}

QList<AnimalTextRow> ReadAnimalTextRows(Recordset &rows, const QString &textColumn)
{
    QList<AnimalTextRow> read;
    // Reads from the current row. Each moveNext runs until eof, so the set is left at its end.
    for (; !rows.eof(); rows.moveNext()) {
        read.append({rows.value(QStringLiteral("Animal_Size")).toString(),
                     rows.value(QStringLiteral("Animal_Type")).toString(), rows.value(textColumn).toString()});
    }
    return read;
}
