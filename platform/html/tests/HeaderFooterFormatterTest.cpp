/*
 * Checks that HeaderFooterFormatter::format turns a code string and a print context into left,
 * center and right parts. It covers the print routine's header and footer codes and the edge cases
 * of "&".
 */
#include "HeaderFooterFormatter.h"
#include "ShortDate.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *codes;
    int page;
    int pageCount;
    HeaderFooterLine expected;
};

TEST(HeaderFooterFormatter, ExpandsTheCodesAndSplitsAlignmentAtB)
{
    // A fixed moment keeps the expected &T time and &d date stable; the date goes through
    // ShortDate so the test follows that format.
    const QDateTime printedAt(QDate(2024, 3, 9), QTime(14, 5, 7));
    const QString date = ShortDate::format(printedAt.date());
    const QString url = QStringLiteral("file:///opt/dxo/prnClientInfo.htm");
    // One &b gives left and right with center empty; two give all three parts. &w is the title, &u
    // the URL, and &p and &P the page and count. "&&" is a literal "&", so "&&b" does not split,
    // and an unknown code or a trailing "&" stays as written.
    const Case cases[] = {
        {"&w&bPage &p of &P", 1, 2, {QStringLiteral("T"), {}, QStringLiteral("Page 1 of 2")}},
        {"&w&bPage &p of &P", 2, 5, {QStringLiteral("T"), {}, QStringLiteral("Page 2 of 5")}},
        {"&bPrinted By DXO", 1, 1, {{}, {}, QStringLiteral("Printed By DXO")}},
        {"&u&b&d", 1, 1, {url, {}, date}},
        {"a&bb&bc", 1, 1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"Cats && dogs &T", 1, 1, {QStringLiteral("Cats & dogs 14:05:07"), {}, {}}},
        {"&x stays, so does a last &", 1, 1, {QStringLiteral("&x stays, so does a last &"), {}, {}}},
        {"&&b is no split", 1, 1, {QStringLiteral("&b is no split"), {}, {}}},
        {"", 1, 1, {}},
    };
    for (const Case &c : cases) {
        // Only page and page count vary per case; title, URL and time stay fixed.
        const HeaderFooterContext context{QStringLiteral("T"), url, printedAt, c.page, c.pageCount};
        const HeaderFooterLine line = HeaderFooterFormatter::format(QString::fromLatin1(c.codes), context);
        EXPECT_EQ(line.left, c.expected.left) << c.codes;
        EXPECT_EQ(line.center, c.expected.center) << c.codes;
        EXPECT_EQ(line.right, c.expected.right) << c.codes;
    }
}

}
