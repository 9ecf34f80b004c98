/*
 * Derives a display pattern from the locale's short date format by widening shortened years to
 * four digits, and formats valid dates with it.
 */
#include "ShortDate.h"

#include <QRegularExpression>

namespace ShortDate {

QString pattern(const QLocale &locale)
{
    QString text = locale.dateFormat(QLocale::ShortFormat);
    // A run of "y" shorter than four is a shortened year; quoted literal text is left alone.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    QString result;
    bool quoted = false;
    qsizetype start = 0;
    // Splitting at each quote makes the parts alternate between unquoted and quoted, and each
    // quote is written back as found. The pass at i == size flushes the last part. For example,
    // "d.M.yy" becomes "d.M.yyyy", while the quoted "yy" in "yy 'yy'" stays.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == QLatin1Char('\'')) {
            QString part = text.mid(start, i - start);
            if (!quoted)
                part.replace(shortYear, QStringLiteral("yyyy"));
            result += part;
            if (i < text.size())
                result += QLatin1Char('\'');
            quoted = !quoted;
            start = i + 1;
        }
    }
    return result;
}

QString format(const QDate &date, const QLocale &locale)
{
    // An invalid or null date gives an empty string.
    return date.isValid() ? locale.toString(date, pattern(locale)) : QString();
}

}
