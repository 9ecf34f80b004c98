/*
 * Checks the client information sheet's fragment builders against exact HTML for each page
 * variant. The grouping test renders the same row sets for every variant, using helpers that
 * rebuild that variant's fonts, so only the font size differs between variants. A second test pins
 * one grouping as a literal string. Further tests cover escaping of client and patient names,
 * where the writer's lines follow the rows for each variant and query, the drug header, the
 * client-information wrapper and the washout line.
 */
#include "ClientSheetFragments.h"

#include <gtest/gtest.h>

namespace {

using Query = ClientInfoChoice::Query;

// Row sizes print as bold headings; a General type prints no type line for the first such row
// under a heading.
const QString Small = QStringLiteral("Small Animal");
const QString Large = QStringLiteral("Large Animal");
const QString General = QStringLiteral("General");

// Names the variant for failure messages; the final return only serves a value outside the enum.
const char *variantName(PageVariant variant)
{
    switch (variant) {
    case PageVariant::PrintWindow:
        return "print window";
    case PageVariant::Preview:
        return "preview";
    case PageVariant::PrintLibrary:
        return "print library";
    }
    return "";
}

// The sheet's texts in one font size, as the pages write them.
struct SheetFonts {
    // Opening font tag of the row text, with size written before face.
    QString text;
    // Opening font tag of the size heading and the type line, with face written before size; the
    // pages write the two tags in these different orders.
    QString label;
    QString heading(const QString &size) const
    {
        // chopped(1) drops the label's closing '>' and the literal restores it, so the heading is
        // the label followed by the bold "- size", the closing font and a break.
        return label.chopped(1) + QStringLiteral("><Strong>- ") + size + QStringLiteral("</Strong></font><br>");
    }
};

SheetFonts fontsOfSize(const char *size)
{
    return {QStringLiteral("<font size=\"%1\" face=\"Arial,Verdana\">").arg(QLatin1String(size)),
            QStringLiteral("<font face=\"Arial,Verdana\" size=\"%1\">").arg(QLatin1String(size))};
}

// For each variant the same row sets must group identically except for font size: the print window
// and print library use size 1, the preview uses size 2.
TEST(ClientSheetFragments, GroupedRowsOfEachPage)
{
    const QList<AnimalTextRow> smallGeneral{{Small, General, QStringLiteral("Give with food.")}};
    const QList<AnimalTextRow> smallCat{{Small, QStringLiteral("Cats"), QStringLiteral("Line1\r\nLine2")}};
    const QList<AnimalTextRow> largeGeneral{{Large, General, QStringLiteral("Not for horses.")}};
    // Rows keep their input order (Small, Small, Large, Large, Small), so the Small heading prints
    // twice; the second Large General row gets a "- General" type line where the first got none;
    // the lone line feed stays, while CRLF becomes <br>; stored markup is not escaped.
    const QList<AnimalTextRow> bothSizes{{Small, General, QStringLiteral("Give with food.")},
                                         {Small, QStringLiteral("Cats"), QStringLiteral("Line1\r\nLine2")},
                                         {Large, General, QStringLiteral("Not for horses.")},
                                         {Large, General, QStringLiteral("a\nb")},
                                         {Small, QStringLiteral("Dogs"), QStringLiteral("<b>Bold</b>")}};
    for (const auto &[variant, size] : {std::pair{PageVariant::PrintWindow, "1"}, std::pair{PageVariant::Preview, "2"},
                                        std::pair{PageVariant::PrintLibrary, "1"}}) {
        // Tags each failure with the variant, because the cases repeat for all three.
        SCOPED_TRACE(variantName(variant));
        const SheetFonts f = fontsOfSize(size);
        // Directly after a size heading, a type line keeps its <br> inside the label font ("-
        // Cats<br></font>"); after an earlier row it closes the font first ("- Cats</font><br>").
        // Every text ends with &nbsp;<br>.
        const struct {
            const char *what;
            QList<AnimalTextRow> rows;
            QString expected;
        } cases[] = {
            {"none", {}, QString()},
            {"Small / General: no type line", smallGeneral,
             f.heading(Small) + f.label + QStringLiteral("</font>") + f.text
                 + QStringLiteral("Give with food.</font>&nbsp;<br>")},
            {"Small / Cats", smallCat,
             f.heading(Small) + f.label + QStringLiteral("- Cats<br></font>") + f.text
                 + QStringLiteral("Line1<br>Line2</font>&nbsp;<br>")},
            {"Large / General", largeGeneral,
             f.heading(Large) + f.label + QStringLiteral("</font>") + f.text
                 + QStringLiteral("Not for horses.</font>&nbsp;<br>")},
            {"both sizes, a further General row, a lone line feed, a size that comes back", bothSizes,
             f.heading(Small) + f.label + QStringLiteral("</font>") + f.text
                 + QStringLiteral("Give with food.</font>&nbsp;<br>") + f.label + QStringLiteral("- Cats</font><br>")
                 + f.text + QStringLiteral("Line1<br>Line2</font>&nbsp;<br>") + f.heading(Large) + f.label
                 + QStringLiteral("</font>") + f.text + QStringLiteral("Not for horses.</font>&nbsp;<br>") + f.label
                 + QStringLiteral("- General</font><br>") + f.text + QStringLiteral("a\nb</font>&nbsp;<br>")
                 + f.heading(Small) + f.label + QStringLiteral("- Dogs<br></font>") + f.text
                 + QStringLiteral("<b>Bold</b></font>&nbsp;<br>")},
        };
        for (const auto &c : cases)
            EXPECT_EQ(ClientSheetFragments::grouped(variant, c.rows), c.expected) << c.what;
    }
}

// Pins the print-window grouping of three rows as one literal, independent of SheetFonts, so a
// mistake shared by the helper and the builder would still show.
TEST(ClientSheetFragments, TheSheetsExampleGroupsExactly)
{
    const QList<AnimalTextRow> rows{{Small, General, QStringLiteral("Give with food.")},
                                    {Small, QStringLiteral("Cats"), QStringLiteral("Line1\r\nLine2")},
                                    {Large, General, QStringLiteral("Not for horses.")}};
    // A General type still opens and closes an empty label font before the text font.
    EXPECT_EQ(ClientSheetFragments::grouped(PageVariant::PrintWindow, rows),
              QStringLiteral(
                  "<font face=\"Arial,Verdana\" size=\"1\"><Strong>- Small Animal</Strong></font><br>"
                  "<font face=\"Arial,Verdana\" size=\"1\"></font><font size=\"1\" face=\"Arial,Verdana\">Give with "
                  "food.</font>&nbsp;<br>"
                  "<font face=\"Arial,Verdana\" size=\"1\">- Cats</font><br><font size=\"1\" "
                  "face=\"Arial,Verdana\">Line1<br>Line2</font>&nbsp;<br>"
                  "<font face=\"Arial,Verdana\" size=\"1\"><Strong>- Large Animal</Strong></font><br>"
                  "<font face=\"Arial,Verdana\" size=\"1\"></font><font size=\"1\" face=\"Arial,Verdana\">Not for "
                  "horses.</font>&nbsp;<br>"));
}

// Names with an ampersand, an apostrophe and angle brackets show that &, < and > become entities
// while the apostrophe stays.
TEST(ClientSheetFragments, ClientAndPatientLinesEscapeTheNamesAndStayEmptyForAnEmptyBox)
{
    const struct {
        const char *client;
        const char *patient;
        ClientPatientLines expected;
    } cases[] = {
        {"Smith, Jane", "Rex", {QStringLiteral("Client: Smith, Jane"), QStringLiteral("Patient: Rex")}},
        {"Smith", "", {QStringLiteral("Client: Smith"), QString()}},
        {"", "Rex", {QString(), QStringLiteral("Patient: Rex")}},
        {"", "", {}},
        {"O'Hara & Sons <Farm>", "<Rex>", {QStringLiteral("Client: O'Hara &amp; Sons &lt;Farm&gt;"),
                                           QStringLiteral("Patient: &lt;Rex&gt;")}},
    };
    for (const auto &c : cases) {
        // An empty char literal gives an empty box, which must produce a default, empty line.
        EXPECT_EQ(ClientSheetFragments::clientPatientLines(QLatin1String(c.client), QLatin1String(c.patient)),
                  c.expected)
            << c.client << " / " << c.patient;
    }
}

// "G" serves as the grouped text, so each expected string shows only what is appended to it.
TEST(ClientSheetFragments, ClientLinesFollowTheRowsAsEachPageWritesThem)
{
    const QString g = QStringLiteral("G");
    const ClientPatientLines both{QStringLiteral("Client: Smith"), QStringLiteral("Patient: Rex")};
    const ClientPatientLines clientOnly{QStringLiteral("Client: Smith"), QString()};
    const ClientPatientLines patientOnly{QString(), QStringLiteral("Patient: Rex")};
    const ClientPatientLines none;
    // As the cases trace: the print window adds <br><hr> by size and <br> by type, and appends
    // nothing without a client line; the preview always adds <br> and both lines, even empty ones;
    // the print library never appends.
    const struct {
        PageVariant variant;
        Query query;
        ClientPatientLines lines;
        const char *expected;
    } cases[] = {
        {PageVariant::PrintWindow, Query::BySize, both, "G<br><hr>Client: Smith<br>Patient: Rex"},
        {PageVariant::PrintWindow, Query::ByType, both, "G<br>Client: Smith<br>Patient: Rex"},
        {PageVariant::PrintWindow, Query::BySize, clientOnly, "G<br><hr>Client: Smith<br>"},
        {PageVariant::PrintWindow, Query::ByType, clientOnly, "G<br>Client: Smith<br>"},
        {PageVariant::PrintWindow, Query::BySize, patientOnly, "G"},
        {PageVariant::PrintWindow, Query::ByType, none, "G"},
        {PageVariant::Preview, Query::BySize, both, "G<br>Client: Smith<br>Patient: Rex"},
        {PageVariant::Preview, Query::ByType, clientOnly, "G<br>Client: Smith<br>"},
        {PageVariant::Preview, Query::BySize, patientOnly, "G<br><br>Patient: Rex"},
        {PageVariant::Preview, Query::ByType, none, "G<br><br>"},
        {PageVariant::PrintLibrary, Query::BySize, both, "G"},
        {PageVariant::PrintLibrary, Query::ByType, both, "G"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ClientSheetFragments::withClientLines(c.variant, g, c.lines, c.query), QLatin1String(c.expected))
            << variantName(c.variant) << ", " << (c.query == Query::ByType ? "by type" : "by size") << ", "
            << c.lines.client.toStdString() << " / " << c.lines.patient.toStdString();
    }
}

// Checks the drug header and the client-information wrapper for each variant, query and brand
// list, then the washout line on its own.
TEST(ClientSheetFragments, DrugLineClientInformationAndWashoutOfEachPage)
{
    // h1 and h2 are the header openings at sizes 1 and 2; the generic name follows unescaped, and
    // the closing text depends on the variant.
    const QString h1 = QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\"><b>Pharmaceutical: </b></font>"
                                      "<font face=\"Arial,Verdana\" size=\"1\" color=\"#003366\"><b>");
    const QString h2 = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>Pharmaceutical: </b></font>"
                                      "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>");
    const QString twoBrands = QStringLiteral(" Novox, Rimadyl");
    // The print window always shows the brands as " (" list ") " and adds <br> to client
    // information only by type. The preview drops the blank before "(" by size. The print library
    // shows the brands only by type. An empty list still prints "()".
    const struct {
        PageVariant variant;
        Query query;
        QString brands;
        QString header;
        QString clientInfo;
    } cases[] = {
        {PageVariant::PrintWindow, Query::BySize, twoBrands, h1 + "Carprofen ( Novox, Rimadyl) </b></font>", "G"},
        {PageVariant::PrintWindow, Query::ByType, twoBrands, h1 + "Carprofen ( Novox, Rimadyl) </b></font>", "G<br>"},
        {PageVariant::PrintWindow, Query::BySize, QString(), h1 + "Carprofen () </b></font>", "G"},
        {PageVariant::PrintWindow, Query::ByType, " Rimadyl", h1 + "Carprofen ( Rimadyl) </b></font>", "G<br>"},
        {PageVariant::Preview, Query::BySize, twoBrands, h2 + "Carprofen( Novox, Rimadyl)</b></font>", "G"},
        {PageVariant::Preview, Query::ByType, twoBrands, h2 + "Carprofen ( Novox, Rimadyl)</b></font>", "G"},
        {PageVariant::Preview, Query::BySize, QString(), h2 + "Carprofen()</b></font>", "G"},
        {PageVariant::PrintLibrary, Query::BySize, twoBrands, h1 + "Carprofen</b></font>", "G"},
        {PageVariant::PrintLibrary, Query::ByType, twoBrands, h1 + "Carprofen ( Novox, Rimadyl)</b></font>", "G"},
        {PageVariant::PrintLibrary, Query::ByType, QString(), h1 + "Carprofen ()</b></font>", "G"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(variantName(c.variant)) + (c.query == Query::ByType ? ", by type" : ", by size")
                     + ", brands '" + c.brands.toStdString() + "'");
        EXPECT_EQ(ClientSheetFragments::header(c.variant, QStringLiteral("Carprofen"), c.brands, c.query), c.header);
        EXPECT_EQ(ClientSheetFragments::clientInfo(c.variant, QStringLiteral("G"), c.query), c.clientInfo);
    }

    // The generic name comes from the drug database and goes in as it stands.
    EXPECT_EQ(ClientSheetFragments::header(PageVariant::PrintWindow, QStringLiteral("A&B"), QString(), Query::BySize),
              h1 + "A&B () </b></font>");

    // The print window and print library end the washout line with <br>, the preview does not; the
    // comments follow the label unchanged, so an empty one leaves only "WASHOUT PERIOD: ".
    const struct {
        PageVariant variant;
        const char *comments;
        const char *expected;
    } washouts[] = {
        {PageVariant::PrintWindow, "7 days", "<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: 7 days</font><br>"},
        {PageVariant::PrintWindow, "", "<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: </font><br>"},
        {PageVariant::Preview, "7 days", "<font face=\"Arial,Verdana\" size=\"2\">WASHOUT PERIOD: 7 days</font>"},
        {PageVariant::PrintLibrary, "", "<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: </font><br>"},
        // Stored comments keep their line breaks and markup.
        {PageVariant::PrintWindow, "a\r\n<b>b</b>",
         "<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: a\r\n<b>b</b></font><br>"},
    };
    for (const auto &w : washouts) {
        EXPECT_EQ(ClientSheetFragments::washout(w.variant, QLatin1String(w.comments)), QLatin1String(w.expected))
            << variantName(w.variant) << ": " << w.comments;
    }
}

}
