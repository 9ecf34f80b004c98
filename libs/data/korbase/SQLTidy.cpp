/*
 * Escapes text so it can stand inside an SQL quoted literal, checks whether text could have come
 * from that escaping, and trims spaces before escaping. SQLTidy and SQLTidyH build on SQLEscape.
 * IsSQLEscaped lets an apostrophe stand only in one of the two forms SQLEscape writes.
 */
#include "SQLTidy.h"

namespace {
const QLatin1String SplicedNul("'||char(0)||'");
}

QString SQLEscape(const QString &text)
{
    QString escaped;
    // Only a starting capacity; each doubled apostrophe or spliced NUL grows the string past it.
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\''))
            escaped += QLatin1String("''");
        else if (c.unicode() == 0)
            escaped += SplicedNul;
        else
            escaped += c;
    }
    return escaped;
}

bool IsSQLEscaped(const QString &literalText)
{
    for (qsizetype i = 0; i < literalText.size(); ++i) {
        if (literalText.at(i) != QLatin1Char('\''))
            continue;
        if (QStringView(literalText).mid(i).startsWith(SplicedNul)) {
            // Jumps to the splice's closing apostrophe, and the loop's ++i steps past it: in
            // "a'||char(0)||'b" at i = 1, i becomes 13, the closing apostrophe, then 14, the 'b'.
            i += SplicedNul.size() - 1;
        } else if (i + 1 < literalText.size() && literalText.at(i + 1) == QLatin1Char('\'')) {
            ++i;
        } else {
            // A lone apostrophe, the last character included, would end the literal.
            return false;
        }
    }
    return true;
}

QString SQLTidy(const QString &DirtySQL)
{
    qsizetype start = 0;
    qsizetype end = DirtySQL.size();
    // Only spaces are trimmed: for "  a\t " start goes to 2 and end to 4, giving "a\t".
    while (start < end && DirtySQL.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && DirtySQL.at(end - 1) == QLatin1Char(' '))
        --end;
    return SQLEscape(DirtySQL.mid(start, end - start));
}

QString SQLTidyH(const QString &DirtySQL)
{
    QString tidy = SQLTidy(DirtySQL);
    // Runs after escaping, and the entity holds no apostrophe, so the escaping stays whole.
    tidy.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return tidy;
}
