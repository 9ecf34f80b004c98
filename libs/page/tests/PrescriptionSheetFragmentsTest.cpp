/*
 * Tests the prescription sheet's builders. grouped lays out the animal text rows by size and type.
 * clientPatientLines and prescription together head the prescribed sentence with the client and
 * patient. The header, clientInfo, vetComments and washout builders wrap their texts in fixed
 * fonts and colours. Typed names and comments are escaped, while rows, the sentence and the
 * washout text go in as they stand.
 */
#include "PrescriptionSheetFragments.h"

#include <gtest/gtest.h>

namespace {

using F = PrescriptionSheetFragments;

// Opens every bold size-2 block; each such block closes with </b></font>.
const QString Bold = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>");
// Already HTML (the <i> pair), so it must appear unchanged inside the expected output.
const QString Sentence = QStringLiteral(
    "Your animal has been prescribed <i>Amoxicillin</i>.  Please read the information below");

// Each size group gets one heading, "- Small Animal" in <Strong>. Each row then gets a label font
// holding "- type", or nothing for General, and its text in #003366 followed by &nbsp;<br>.
TEST(PrescriptionSheetFragments, GroupedRowsInSizeTwoWithTheTextsInDarkBlue)
{
    const QString label = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
    const QString text = QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">");
    // The size heading, opened with "- " and ending in a break outside the font.
    auto heading = [](const char *size) {
        return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><Strong>- ") + QLatin1String(size)
            + QStringLiteral("</Strong></font><br>");
    };
    const struct {
        const char *what;
        QList<AnimalTextRow> rows;
        QString expected;
    } cases[] = {
        {"Small / General", {{"Small Animal", "General", "a"}},
         heading("Small Animal") + label + "</font>" + text + "a</font>&nbsp;<br>"},
        {"Small / Cats", {{"Small Animal", "Cats", "a\r\nb"}},
         heading("Small Animal") + label + "- Cats<br></font>" + text + "a<br>b</font>&nbsp;<br>"},
        {"Large / General", {{"Large Animal", "General", "c"}},
         heading("Large Animal") + label + "</font>" + text + "c</font>&nbsp;<br>"},
        {"both sizes",
         {{"Small Animal", "General", "a"}, {"Small Animal", "Cats", "b"}, {"Large Animal", "General", "c"}},
         heading("Small Animal") + label + "</font>" + text + "a</font>&nbsp;<br>" + label + "- Cats</font><br>" + text
             + "b</font>&nbsp;<br>" + heading("Large Animal") + label + "</font>" + text + "c</font>&nbsp;<br>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(F::grouped(c.rows), c.expected) << c.what;
}

// A client line appears only when a client is given, and a patient line only with it. An empty
// patient still leaves its "<br>". The "&nbsp;<br>" spacer separates these lines from the
// sentence.
TEST(PrescriptionSheetFragments, PrescriptionElementBeginsWithTheClientOnlyWhenThereIsOne)
{
    const struct {
        const char *what;
        const char *client;
        const char *patient;
        QString expected;
    } cases[] = {
        {"client and patient", "Smith, Jane", "Rex",
         Bold + "<i>Client:</i> Smith, Jane<br><i>Patient:</i> Rex<br>&nbsp;<br>" + Sentence + "</b></font>"},
        {"client without patient: an empty patient line", "Smith, Jane", "",
         Bold + "<i>Client:</i> Smith, Jane<br><br>&nbsp;<br>" + Sentence + "</b></font>"},
        {"no client", "", "", Bold + Sentence + "</b></font>"},
        {"a patient alone is not printed", "", "Rex", Bold + Sentence + "</b></font>"},
        {"typed names are escaped", "O'Hara & Sons <Farm>", "<Rex>",
         Bold + "<i>Client:</i> O'Hara &amp; Sons &lt;Farm&gt;<br><i>Patient:</i> &lt;Rex&gt;<br>&nbsp;<br>" + Sentence
             + "</b></font>"},
    };
    // The lines come from clientPatientLines and go straight into prescription, so the pair is
    // tested as the sheet uses it.
    for (const auto &c : cases) {
        const ClientPatientLines lines = F::clientPatientLines(QLatin1String(c.client), QLatin1String(c.patient));
        EXPECT_EQ(F::prescription(lines, Sentence), c.expected) << c.what;
    }
    // The sentence arrives escaped already and goes in as it is.
    EXPECT_EQ(F::prescription({}, QStringLiteral("1 &amp; 1/2")), Bold + "1 &amp; 1/2</b></font>");
    // The print library's empty block.
    EXPECT_EQ(F::prescription({}, QString()), Bold + "</b></font>");
}

TEST(PrescriptionSheetFragments, DrugLineCommentsAndWashout)
{
    // The label is black and the drug name follows in #003366, both bold in size 2.
    EXPECT_EQ(F::header(QStringLiteral("Amoxicillin")),
              QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>Pharmaceutical: </b></font>"
                             "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Amoxicillin</b></font>"));
    EXPECT_EQ(F::clientInfo(QStringLiteral("G")), QStringLiteral("G<br>"));
    // clientInfo appends a break to whatever it gets, so an empty text still yields "<br>".
    EXPECT_EQ(F::clientInfo(QString()), QStringLiteral("<br>"));

    // The print window and the preview escape the comments. The print library ignores them and
    // yields "<p>".
    const struct {
        PageVariant variant;
        const char *comments;
        QString expected;
    } comments[] = {
        {PageVariant::PrintWindow, "", Bold + "</b></font>"},
        {PageVariant::PrintWindow, "Give with food.", Bold + "Give with food.</b></font>"},
        {PageVariant::PrintWindow, "<with food> & water", Bold + "&lt;with food&gt; &amp; water</b></font>"},
        {PageVariant::Preview, "a & b", Bold + "a &amp; b</b></font>"},
        {PageVariant::PrintLibrary, "ignored", QStringLiteral("<p>")},
    };
    for (const auto &c : comments)
        EXPECT_EQ(F::vetComments(c.variant, QLatin1String(c.comments)), c.expected) << c.comments;

    // Expected exactly as the builder writes it, closing tag case included.
    EXPECT_EQ(F::washoutHeader(),
              QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\"><b>Washout Period:</B></font>"));
    const QString navy = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">");
    // The washout text is not escaped: markup and CRLF pass through inside the navy font. Each
    // result, the empty one included, ends in two breaks.
    for (const char *washout : {"", "14 days", "a\r\n<b>b</b>"}) {
        EXPECT_EQ(F::washout(QLatin1String(washout)), navy + QLatin1String(washout) + "</font><br><br>") << washout;
        EXPECT_TRUE(F::washout(QLatin1String(washout)).endsWith(QStringLiteral("<br><br>")));
    }
}

}
