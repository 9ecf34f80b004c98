/*
 * Unit-tests the MonographFragments string builders on their own, without database or window. Each
 * test passes rows or text to a static builder and compares the result with a string built from
 * the same font tags. The tests cover how BuildAnimalGroupedHtml groups rows by size under each
 * TypeLineRule, the single-element wrappers, the interactions section and the special-notes
 * choice.
 */
#include "MonographFragments.h"

#include <gtest/gtest.h>

namespace {

using F = MonographFragments;

// These tags must match the builders' output character for character, including the order of the
// attributes.
const QString Label = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
const QString Green = QStringLiteral("<font color=\"green\" size=\"2\" face=\"Arial,Verdana\">");
const QString Blue = QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">");

QString sizeHeader(const QString &size)
{
    return Label + QStringLiteral("<Strong>- ") + size + QStringLiteral("</Strong></font><br>");
}

// Small Animal has two rows and so one header. Its first row is General, which gets an empty Label
// span. The second row's type line ends "</font><br>", while Equine, first in its own group, ends
// "<br></font>". An empty row list gives an empty string with no break.
TEST(MonographFragments, AnimalGroupedHtmlOpensAGroupPerSizeAndLeavesOutTheGeneralTypeLine)
{
    const QList<AnimalTextRow> rows = {
        {QStringLiteral("Small Animal"), QStringLiteral("General"), QStringLiteral("t1")},
        {QStringLiteral("Small Animal"), QStringLiteral("Canine"), QStringLiteral("t2")},
        {QStringLiteral("Large Animal"), QStringLiteral("Equine"), QStringLiteral("t3")},
    };
    const QString expected = sizeHeader(QStringLiteral("Small Animal")) + Label + QStringLiteral("</font>") + Green
        + QStringLiteral("t1</font>&nbsp;<br>") + Label + QStringLiteral("- Canine</font><br>") + Green
        + QStringLiteral("t2</font>&nbsp;<br>") + sizeHeader(QStringLiteral("Large Animal")) + Label
        + QStringLiteral("- Equine<br></font>") + Green + QStringLiteral("t3</font>&nbsp;<br>");
    EXPECT_EQ(F::BuildAnimalGroupedHtml(rows, Green, TypeLineRule::SkipGeneralType), expected);
    EXPECT_EQ(F::BuildAnimalGroupedHtml({}, Green, TypeLineRule::SkipGeneralType), QString());
}

TEST(MonographFragments, AnimalGroupedHtmlTypeLinesUnderEachRule)
{
    struct Case {
        const char *what;
        QList<AnimalTextRow> rows;
        TypeLineRule rule;
        QString expected;
    };
    const QString small = QStringLiteral("Small Animal");
    const QString general = QStringLiteral("General");
    // In case four, CR LF becomes <br> while a lone "\n" is kept. In case five the sizes are
    // compared with case, so "small animal" opens a new group. Because it is first in that group,
    // its General type gets no type line under SkipGeneralType.
    const Case cases[] = {
        {"a later row of the same size always names its type, General too",
         {{small, QStringLiteral("Canine"), QStringLiteral("a")}, {small, general, QStringLiteral("b")}},
         TypeLineRule::SkipGeneralType,
         sizeHeader(small) + Label + QStringLiteral("- Canine<br></font>") + Blue + QStringLiteral("a</font>&nbsp;<br>")
             + Label + QStringLiteral("- General</font><br>") + Blue + QStringLiteral("b</font>&nbsp;<br>")},
        {"client information: General under a real size keeps its type line",
         {{small, general, QStringLiteral("a")}},
         TypeLineRule::SkipGeneralTypeAndSize,
         sizeHeader(small) + Label + QStringLiteral("- General<br></font>") + Blue + QStringLiteral("a</font>&nbsp;<br>")},
        {"client information: General type and size get none",
         {{general, general, QStringLiteral("a")}},
         TypeLineRule::SkipGeneralTypeAndSize,
         sizeHeader(general) + Label + QStringLiteral("</font>") + Blue + QStringLiteral("a</font>&nbsp;<br>")},
        {"a size that comes back opens a second group; CR LF becomes <br>",
         {{small, QStringLiteral("Canine"), QStringLiteral("a\r\nb")}, {general, general, QStringLiteral("c")},
          {small, QStringLiteral("Feline"), QStringLiteral("d\ne")}},
         TypeLineRule::SkipGeneralTypeAndSize,
         sizeHeader(small) + Label + QStringLiteral("- Canine<br></font>") + Blue + QStringLiteral("a<br>b</font>&nbsp;<br>")
             + sizeHeader(general) + Label + QStringLiteral("</font>") + Blue + QStringLiteral("c</font>&nbsp;<br>")
             + sizeHeader(small) + Label + QStringLiteral("- Feline<br></font>") + Blue
             + QStringLiteral("d\ne</font>&nbsp;<br>")},
        {"sizes compare with letter case",
         {{small, QStringLiteral("Canine"), QStringLiteral("a")}, {QStringLiteral("small animal"), general, QStringLiteral("b")}},
         TypeLineRule::SkipGeneralType,
         sizeHeader(small) + Label + QStringLiteral("- Canine<br></font>") + Blue + QStringLiteral("a</font>&nbsp;<br>")
             + sizeHeader(QStringLiteral("small animal")) + Label + QStringLiteral("</font>") + Blue
             + QStringLiteral("b</font>&nbsp;<br>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(F::BuildAnimalGroupedHtml(c.rows, Blue, c.rule), c.expected) << c.what;
}

TEST(MonographFragments, SimpleElementsCarryTheirFontAndOneMoreBreak)
{
    const QString plain = QStringLiteral("<font size=\"2\" face=\"Arial,Verdana\">");
    // genericName and groupedTopic only add a break, while fontText also converts CR LF and closes
    // the font.
    EXPECT_EQ(F::genericName(QStringLiteral("Carprofen")), QStringLiteral("Carprofen<br>"));
    EXPECT_EQ(F::fontText(plain, QStringLiteral("Line 1\r\nLine 2")),
              plain + QStringLiteral("Line 1<br>Line 2</font><br>"));
    // Brand names are joined with ", ". One name gets no separator, and an empty list still yields
    // the font wrapper.
    EXPECT_EQ(F::brandNames({QStringLiteral("Rimadyl"), QStringLiteral("Novox")}),
              plain + QStringLiteral("Rimadyl, Novox</font><br>"));
    EXPECT_EQ(F::brandNames({QStringLiteral("Rimadyl")}), plain + QStringLiteral("Rimadyl</font><br>"));
    EXPECT_EQ(F::brandNames({}), plain + QStringLiteral("</font><br>"));
    // Washout comments keep their line breaks as stored.
    const QString navy = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">");
    // Unlike fontText, washoutPeriod keeps CR LF as stored and ends with two breaks.
    EXPECT_EQ(F::washoutPeriod(QStringLiteral("7 days\r\nthen switch")),
              navy + QStringLiteral("7 days\r\nthen switch</font><br><br>"));
    EXPECT_EQ(F::washoutPeriod(QString()), navy + QStringLiteral("</font><br><br>"));
    EXPECT_EQ(F::groupedTopic(QStringLiteral("x")), QStringLiteral("x<br>"));
    EXPECT_EQ(F::clientInfoHeader(QStringLiteral("Carprofen")),
              QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen</b></font>"));
    EXPECT_EQ(F::clientInfo(QStringLiteral("x")), QStringLiteral("x<br>"));
}

TEST(MonographFragments, InteractionsKeepBothHeadersAndPutTheGeneralPartFirst)
{
    const QString red = QStringLiteral("<font color=\"red\" size=\"2\" face=\"Arial,Verdana\">");
    const QString categoryHeader = Label + QStringLiteral("<Strong>- Category Interactions</Strong></font><br>");
    const QString drugHeader = Label + QStringLiteral("<Strong>- Drug Interactions</Strong></font><br>");

    // The second argument decides the general part, whatever the message text. Both section
    // headers and the closing break are there even with no entries.
    EXPECT_EQ(F::interactions(QString(), false, {}, {}), categoryHeader + drugHeader + QStringLiteral("<br>"));
    // A general message, even an empty one, makes the general part.
    EXPECT_EQ(F::interactions(QString(), true, {}, {}),
              Label + QStringLiteral("<Strong>- General Interactions</Strong></font><br>") + red
                  + QStringLiteral("</font>&nbsp;<br>") + categoryHeader + drugHeader + QStringLiteral("<br>"));
    // Category and drug entries each get a type line and a red text line with CR LF turned into
    // <br>. The final break follows the drug section.
    EXPECT_EQ(F::interactions(QStringLiteral("G1\r\nG2"), true, {{QStringLiteral("NSAIDs"), QStringLiteral("c1")}},
                              {{QStringLiteral("Warfarin"), QStringLiteral("d1\r\nd2")}}),
              Label + QStringLiteral("<Strong>- General Interactions</Strong></font><br>") + red
                  + QStringLiteral("G1<br>G2</font>&nbsp;<br>") + categoryHeader + Label
                  + QStringLiteral("- NSAIDs</font><br>") + red + QStringLiteral("c1</font>&nbsp;<br>") + drugHeader
                  + Label + QStringLiteral("- Warfarin</font><br>") + red + QStringLiteral("d1<br>d2</font>&nbsp;<br><br>"));
}

TEST(MonographFragments, SpecialNotesGiveTheExtraLabelNoticeOnlyForVeterinaryFormsExactlyNone)
{
    const QString black = QStringLiteral("<font color=\"#000000\" size=\"2\" face=\"Arial,Verdana\">");
    // Only the exact text "None" gives the extra-label notice.
    EXPECT_EQ(F::specialNotes(QStringLiteral("None")),
              black
                  + QStringLiteral(
                      "The use of this drug in veterinary patients is considered extra-label as no veterinary approved "
                      "product is available. Information regarding its use is derived from general veterinary references "
                      "such as those listed in the DXO Help File under references. For additional information consult "
                      "the drug manufacturer. It remains the responsibility of the prescribing veterinarian to "
                      "familiarize themselves with the package insert or additional information provided by the drug "
                      "manufacturer.</font><br>"));
    // Lower case, an empty string, a trailing space and real forms text all give the plain "None"
    // note.
    for (const char *forms : {"none", "", "None ", "Tablets 25 mg"})
        EXPECT_EQ(F::specialNotes(QLatin1String(forms)), black + QStringLiteral("None</font><br>")) << forms;
}

}
