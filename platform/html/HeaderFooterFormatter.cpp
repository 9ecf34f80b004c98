/*
 * Expands page-setup codes into left, centre and right texts in one scan. Each &b starts a new
 * section, and the sections are then folded into the three parts.
 */
#include "HeaderFooterFormatter.h"

#include "ShortDate.h"

#include <QLocale>
#include <QStringList>

HeaderFooterLine HeaderFooterFormatter::format(const QString &codes, const HeaderFooterContext &context)
{
    const QLocale locale;
    QStringList sections{QString()};
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar c = codes.at(i);
        // A lone '&' at the very end is kept as a literal character.
        if (c != QLatin1Char('&') || i + 1 >= codes.size()) {
            sections.last() += c;
            continue;
        }
        const QChar code = codes.at(++i);
        QString &text = sections.last();
        switch (code.unicode()) {
        case 'b': sections.append(QString()); break;
        case '&': text += QLatin1Char('&'); break;
        case 'w': text += context.title; break;
        case 'u': text += context.url; break;
        case 'd': text += ShortDate::format(context.printedAt.date(), locale); break;
        case 'D': text += locale.toString(context.printedAt.date(), QLocale::LongFormat); break;
        case 't': text += locale.toString(context.printedAt.time(), QLocale::ShortFormat); break;
        case 'T': text += context.printedAt.time().toString(QStringLiteral("HH:mm:ss")); break;
        case 'p': text += QString::number(context.page); break;
        case 'P': text += QString::number(context.pageCount); break;
        default: text += QLatin1Char('&') + code; break;
        }
    }
    HeaderFooterLine line;
    line.left = sections.takeFirst();
    // One &b gives only left and right. With three or more, sections past the second are joined
    // into the right: "a&bb&bc&bd" gives left "a", centre "b" and right "cd".
    if (sections.size() >= 2)
        line.center = sections.takeFirst();
    line.right = sections.join(QString());
    return line;
}
