/*
 * Tests the three page builders. docHeader puts a title into an h4 unescaped. practiceInfo turns a
 * practice into font-wrapped lines, escaping every typed field and leaving out only an empty
 * second address. brandList joins names unescaped. The expected strings are assembled from the two
 * helpers below, so each case lists only its texts.
 */
#include "PageFragments.h"

#include <gtest/gtest.h>

namespace {

// The practice name's line: size 4, bold, closed by a break.
QString nameLine(const QString &text)
{
    return QStringLiteral("<font face='Arial,Verdana' size='4'><b>") + text + QStringLiteral("</b></font><br>");
}

// Every other practice line, in size 2; expectations match byte for byte, including the blank in
// size ='2'.
QString line(const QString &text)
{
    return QStringLiteral("<font face='Arial,Verdana' size ='2'><b>") + text + QStringLiteral("</b></font><br>");
}

TEST(PageFragments, DocHeaderPutsTheTitleInAnH4AsItStands)
{
    EXPECT_EQ(PageFragments::docHeader(QStringLiteral("Veterinary Pharmaceutical Data Sheet")),
              QStringLiteral("<font face='Arial,Verdana'><h4>Veterinary Pharmaceutical Data Sheet</h4></font>"));
    // Titles are the program's own texts.
    EXPECT_EQ(PageFragments::docHeader(QStringLiteral("A & <B>")),
              QStringLiteral("<font face='Arial,Verdana'><h4>A & <B></h4></font>"));
}

// Each case but the last copies valley and changes one field, so a difference in output traces to
// that field alone.
TEST(PageFragments, PracticeLinesLeaveOutOnlyAnEmptySecondAddressAndEscapeWhatWasTyped)
{
    const PracticeInfo valley{QStringLiteral("Valley Vet"), QStringLiteral("12 Main St"), QString(),
                              QStringLiteral("Springfield"), QStringLiteral("IL"), QStringLiteral("62701"),
                              QStringLiteral("555-0100")};
    PracticeInfo blankAddr2 = valley;
    // A single blank is not empty, so this second address still gets its own line.
    blankAddr2.addr2 = QStringLiteral(" ");
    PracticeInfo secondAddress = valley;
    secondAddress.addr2 = QStringLiteral("Suite 4");
    PracticeInfo noCity = valley;
    // The place line is city + ", " + state + " " + zip, so with all three empty it reads ",  ": a
    // comma and two blanks.
    noCity.city = noCity.state = noCity.zip = QString();
    // Every field carries a markup character; &, <, > and " become entities while the apostrophe
    // in O'Hara stays as typed.
    const PracticeInfo typedMarkup{QStringLiteral("O'Hara & Sons <Farm>"), QStringLiteral("1 \"Old\" Rd"),
                                   QStringLiteral("<b>"), QStringLiteral("A&B"), QStringLiteral("<"),
                                   QStringLiteral(">"), QStringLiteral("555 & 556")};
    const struct {
        const char *what;
        PracticeInfo practice;
        QString expected;
    } cases[] = {
        {"empty second address: four lines", valley,
         nameLine("Valley Vet") + line("12 Main St") + line("Springfield, IL 62701") + line("555-0100")},
        {"a blank second address prints", blankAddr2,
         nameLine("Valley Vet") + line("12 Main St") + line(" ") + line("Springfield, IL 62701") + line("555-0100")},
        {"second address", secondAddress,
         nameLine("Valley Vet") + line("12 Main St") + line("Suite 4") + line("Springfield, IL 62701")
             + line("555-0100")},
        {"empty city, state and ZIP keep their separators", noCity,
         nameLine("Valley Vet") + line("12 Main St") + line(",  ") + line("555-0100")},
        {"typed markup is escaped", typedMarkup,
         nameLine("O'Hara &amp; Sons &lt;Farm&gt;") + line("1 &quot;Old&quot; Rd") + line("&lt;b&gt;")
             + line("A&amp;B, &lt; &gt;") + line("555 &amp; 556")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageFragments::practiceInfo(c.practice), c.expected) << c.what;
}

// Any non-empty list gives a leading blank and ", " between names, e.g. {Novox, Rimadyl} → "
// Novox, Rimadyl"; an empty list gives "".
TEST(PageFragments, BrandListPutsABlankBeforeEachNameAndACommaBetween)
{
    const struct {
        QStringList names;
        const char *expected;
    } cases[] = {
        {{}, ""},
        {{QStringLiteral("Rimadyl")}, " Rimadyl"},
        {{QStringLiteral("Novox"), QStringLiteral("Rimadyl")}, " Novox, Rimadyl"},
        // Brand names come from the drug database and go in as they stand.
        {{QStringLiteral("A&B"), QStringLiteral("<i>C</i>")}, " A&B, <i>C</i>"},
    };
    // The failure message joins the names with '|' so the failing case can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(PageFragments::brandList(c.names), QLatin1String(c.expected)) << c.names.join(QLatin1Char('|')).toStdString();
}

}
