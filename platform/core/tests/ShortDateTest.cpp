/*
 * Checks that the short date format follows each locale's order and separators but always writes
 * the year in four digits, and that a null date formats as empty text.
 */
#include "ShortDate.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDate, TheLocalesShortFormWithTheYearInFull)
{
    // Day 4 and month 3 differ, so each locale's order shows in the text.
    const QDate date(2026, 3, 4);
    const struct {
        const char *locale;
        const char *text;
    } cases[] = {
        {"en_US", "3/4/2026"},
        {"en_GB", "04/03/2026"},
        {"de_DE", "04.03.2026"},
        {"ja_JP", "2026/03/04"},
        {"C", "4 Mar 2026"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(ShortDate::format(date, locale), QString::fromUtf8(c.text));
        EXPECT_EQ(ShortDate::pattern(locale).count(QStringLiteral("yyyy")), 1) << ShortDate::pattern(locale).toStdString();
    }
    EXPECT_EQ(ShortDate::format(QDate(), QLocale(QStringLiteral("en_US"))), QString());
}

}
