/*
 * Builds the HTML fragments that head every page: the title, the practice block made of escaped
 * address lines, and the comma-joined brand list.
 */
#include "PageFragments.h"

namespace {

// Wraps one escaped text in the bold size-2 Arial font and ends the line with <br>.
QString addressLine(const QString &text)
{
    // The blank before "=" is the pages' own markup.
    return QStringLiteral("<font face='Arial,Verdana' size ='2'><b>") + text.toHtmlEscaped()
        + QStringLiteral("</b></font><br>");
}

}

QString PageFragments::docHeader(const QString &title)
{
    return QStringLiteral("<font face='Arial,Verdana'><h4>") + title + QStringLiteral("</h4></font>");
}

QString PageFragments::practiceInfo(const PracticeInfo &practice)
{
    QString html = QStringLiteral("<font face='Arial,Verdana' size='4'><b>") + practice.name.toHtmlEscaped()
        + QStringLiteral("</b></font><br>");
    html += addressLine(practice.addr1);
    if (!practice.addr2.isEmpty())
        html += addressLine(practice.addr2);
    // City, state and ZIP share one line, so all-empty values still print ", " followed by a
    // blank.
    html += addressLine(practice.city + QStringLiteral(", ") + practice.state + QLatin1Char(' ') + practice.zip);
    html += addressLine(practice.phone);
    return html;
}

QString PageFragments::brandList(const QStringList &brandNames)
{
    QString list;
    for (const QString &name : brandNames) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QLatin1Char(' ') + name;
    }
    return list;
}
