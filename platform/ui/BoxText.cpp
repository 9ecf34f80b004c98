/*
 * Classifies C0 control characters and filters incoming text for text boxes. forMultiLineBox maps
 * each character through inMultiLineBox, and forOneLineBox turns every kept line-breaking or
 * control character into a space.
 */
#include "BoxText.h"

#include <algorithm>

namespace BoxText {

bool isSeparator(QChar c)
{
    const char16_t code = c.unicode();
    // Codes 0x1C to 0x1F are the file, group, record and unit separators.
    return code == u'\v' || code == u'\f' || (code >= 0x1C && code <= 0x1F);
}

bool isDropped(QChar c)
{
    const char16_t code = c.unicode();
    // Tab, CR, LF and the separators are not dropped here, because each kind of box decides what
    // they become.
    return code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r' && !isSeparator(c);
}

bool changesInOneLine(QChar c)
{
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

std::optional<QChar> inMultiLineBox(QChar c)
{
    if (isSeparator(c))
        return QLatin1Char('\n');
    if (isDropped(c))
        return std::nullopt;
    return c;
}

QString forMultiLineBox(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (const std::optional<QChar> held = inMultiLineBox(c))
            kept += *held;
    }
    return kept;
}

QString forOneLineBox(const QString &text)
{
    // Runs at every key a one-line box takes: a long text without anything to change is only scanned.
    if (std::none_of(text.cbegin(), text.cend(), changesInOneLine))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDropped(c))
            continue;
        if (!changesInOneLine(c)) {
            kept += c;
            continue;
        }
        kept += QLatin1Char(' ');
        // For example, "a\r\nb" gives "a b", while "a\n\rb" gives "a  b" with two spaces, since
        // only CR followed by LF counts as one break.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i; // one line break, one space
    }
    return kept;
}

}
