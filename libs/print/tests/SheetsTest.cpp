/*
 * Tests the client information and drug information sheets. For each print it checks the HTML
 * filled into the window's elements, the PDF's lines and headers, the print dialog, cancel and
 * failure outcomes, where templates are read from and creation through the object factory. Cases
 * share the KorprintFixture database. Expected fragments go through asFilled, so they compare in
 * the form the page's parser gives back.
 */
#include "KorprintTestSupport.h"

#include "ObjectFactory.h"

namespace {

using KorprintTest::asFilled;
using PageTestSupport::HeaderFooterText;

class Sheets : public KorprintTest::KorprintFixture {};

// The client sheet's header prefix, in font size 1; the drug sheet uses the same pattern in size
// 2.
const QString H1 = QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\"><b>Pharmaceutical: </b></font>"
                                  "<font face=\"Arial,Verdana\" size=\"1\" color=\"#003366\"><b>");

TEST_F(Sheets, ClientSheetByTypeCarriesTheBrandsAndTheTypesRowsInSizeOne)
{
    // Drug 5 for type Cats and size Small takes the General and Cats rows of Small Animal plus the
    // General/General row. The Large Animal rows are left out.
    QELComPrint().PrintClientInfo(5, false, QStringLiteral("Cats"), QStringLiteral("Small"));

    EXPECT_EQ(filled("DocHeader"), asFilled("<font face='Arial,Verdana'><h4>Veterinary Pharmaceutical Data Sheet</h4></font>"));
    // With a type given, the brands follow the name in parentheses, sorted rather than in the
    // order they were inserted, each after a blank.
    EXPECT_EQ(filled("txtClientInfoHdr"), asFilled(H1 + "Carprofen ( Novox, Rimadyl)</b></font>"));
    // The font prefixes of the entry text, the group heading, the empty label after a heading, and
    // the type line.
    const QString t = QStringLiteral("<font size=\"1\" face=\"Arial,Verdana\">");
    const QString g = QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\"><Strong>- ");
    const QString l = QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">");
    const QString r = QStringLiteral("<font face=\"Arial,Verdana\" size=\"1\">- ");
    // No client or patient lines, and no line break after the rows.
    EXPECT_EQ(filled("txtClientInfo"),
              asFilled(g + "Small Animal</Strong></font><br>" + l + "</font>" + t + "Give with food.</font>&nbsp;<br>" + r
                       + "Cats</font><br>" + t + "Watch cats closely.</font>&nbsp;<br>" + g
                       + "General</Strong></font><br>" + l + "</font>" + t + "For every animal.</font>&nbsp;<br>"));
    EXPECT_EQ(filled("txtWashoutPeriod"),
              asFilled("<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: Wait seven days.</font><br>"));

    ASSERT_TRUE(printed());
    // A single page: header left, page count, an empty third part and the footer right.
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()),
              (QList<HeaderFooterText>{{QStringLiteral("Client Information Sheet"), QStringLiteral("Page 1 of 1"),
                                        QString(), QStringLiteral("Printed By DXO")}}));
    for (const char *text : {"Valley Vet", "12 Main St", "Springfield, IL 62701", "555-0100",
                             "Veterinary Pharmaceutical Data Sheet", "Pharmaceutical: Carprofen ( Novox, Rimadyl)",
                             "- Small Animal", "Give with food.", "- Cats", "Watch cats closely.",
                             "WASHOUT PERIOD: Wait seven days."})
        EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
    for (const char *text : {"Not for foals.", "Xylazine", "555-0199", "Client:", "Patient:"})
        EXPECT_FALSE(hasLineContaining(QLatin1String(text))) << text;
    expectPageSetupPutBack();
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(Sheets, ClientSheetBySizeNamesTheDrugAloneAndADrugWithoutAnythingPrintsTheEmptyParts)
{
    // With no type and size "Both", the header names the drug with no parentheses at all, and the
    // Large Animal row is printed.
    QELComPrint().PrintClientInfo(5, false, QString(), QStringLiteral("Both"));
    EXPECT_EQ(filled("txtClientInfoHdr"), asFilled(H1 + "Carprofen</b></font>"));
    ASSERT_TRUE(printed());
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Not for foals.")));
    EXPECT_FALSE(hasLineContaining(QStringLiteral("Novox")));

    forgetPrint();
    // Drug 1 has no brands, rows or washout, yet every part still prints: "()" with nothing
    // inside, an empty client block, and the washout label with nothing after it.
    QELComPrint().PrintClientInfo(1, false, QStringLiteral("Cats"), QStringLiteral("Small"));
    EXPECT_EQ(filled("txtClientInfoHdr"), asFilled(H1 + "Abcdef ()</b></font>"));
    EXPECT_EQ(filled("txtClientInfo"), QString());
    EXPECT_EQ(filled("txtWashoutPeriod"), asFilled("<font face=\"Arial,Verdana\" size=\"1\">WASHOUT PERIOD: </font><br>"));
    ASSERT_TRUE(printed());
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Pharmaceutical: Abcdef ()")));
}

TEST_F(Sheets, DrugSheetIsThePrescriptionPageWithEmptyBlocksAndTheWashoutPeriod)
{
    // A practice name with "&", "<" and ">" must reach the PDF as literal text (checked below),
    // not be read as markup.
    settingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(QStringLiteral("Name"),
                                                                                   QStringLiteral("Vet & <Co>"));
    QELComPrint().PrintDrugInfo(5, false, QString(), QStringLiteral("Small"));

    EXPECT_EQ(filled("txtClientInfoHdr"),
              asFilled("<font face=\"Arial,Verdana\" size=\"2\"><b>Pharmaceutical: </b></font>"
                       "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen</b></font>"));
    // The prescription block is an empty bold span, and the comments header and text hold only
    // "<p>", so the comments heading never prints.
    EXPECT_EQ(filled("txtPrescription"), asFilled("<font face=\"Arial,Verdana\" size=\"2\"><b></b></font>"));
    EXPECT_EQ(filled("txtWashoutPeriodHdr"),
              asFilled("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\"><b>Washout Period:</B></font>"));
    EXPECT_EQ(filled("txtWashoutPeriod"),
              asFilled("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">Wait seven days.</font><br><br>"));
    EXPECT_EQ(filled("txtVetCommentsHdr"), asFilled("<p>"));
    EXPECT_EQ(filled("txtVetComments"), asFilled("<p>"));
    const QString t = QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">");
    // Only the start and the end of the client block are compared; the middle depends on which
    // rows the size selects.
    EXPECT_TRUE(filled("txtClientInfo").startsWith(
        asFilled("<font face=\"Arial,Verdana\" size=\"2\"><Strong>- Small Animal</Strong></font><br>"
                 "<font face=\"Arial,Verdana\" size=\"2\"></font>" + t + "Give with food.</font>&nbsp;<br>")));
    EXPECT_TRUE(filled("txtClientInfo").endsWith(QStringLiteral("<br>")));

    ASSERT_TRUE(printed());
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()),
              (QList<HeaderFooterText>{{QStringLiteral("Prescription"), QStringLiteral("Page 1 of 1"), QString(),
                                        QStringLiteral("Printed By DXO")}}));
    for (const char *text : {"Vet & <Co>", "Veterinary Pharmaceutical Data Sheet", "Pharmaceutical: Carprofen",
                             "Washout Period:", "Wait seven days.", "Give with food.", "For every animal."})
        EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
    // The drug sheet shows no brands, and with size Small the Large Animal row stays out.
    for (const char *text : {"Novox", "Veterinarian's Comments:", "Not for foals.", "Client:"})
        EXPECT_FALSE(hasLineContaining(QLatin1String(text))) << text;
    expectPageSetupPutBack();
}

// The caller's flag alone decides the print dialog; UseDefaultPrinter is not read.
TEST_F(Sheets, TheDialogFlagShowsThePrintDialogOnceOrNotAtAll)
{
    const struct {
        const char *name;
        std::function<void(bool)> print;
    } methods[] = {
        {"PrintClientInfo", [](bool dialog) { QELComPrint().PrintClientInfo(5, dialog, QString(), QStringLiteral("Both")); }},
        {"PrintDrugInfo", [](bool dialog) { QELComPrint().PrintDrugInfo(5, dialog, QStringLiteral("Cats"), QStringLiteral("Small")); }},
    };
    for (const auto &method : methods) {
        // UseDefaultPrinter is written both ways before the dialog runs, so reading it would
        // change the dialog count in one of the passes.
        for (const char *useDefaultPrinter : {"True", "False"}) {
            settingsKey().Values().Add(QStringLiteral("UseDefaultPrinter"), QLatin1String(useDefaultPrinter));
            for (const bool dialog : {true, false}) {
                SCOPED_TRACE(std::string(method.name) + (dialog ? " with" : " without") + " the dialog, UseDefaultPrinter "
                             + useDefaultPrinter);
                forgetPrint();
                printDialogs = 0;
                // Changes the footer before each print, so the setup that must be put back is not
                // just the one created by default.
                PageSetup::setFooter(QStringLiteral("&bsomething else"));
                method.print(dialog);
                EXPECT_EQ(printDialogs, dialog ? 1 : 0);
                EXPECT_TRUE(printed());
                // The window's recorded outcome must agree with the PDF on disk.
                EXPECT_TRUE(window()->lastPrintOutcome().printed());
                expectPageSetupPutBack();
            }
        }
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(Sheets, ACancelledDialogPrintsNothingAndAFailedPrintIsShownUnderKorprint)
{
    // The counted dialog answers false, as a cancel would.
    printDialogAnswer = false;
    QELComPrint().PrintClientInfo(5, true, QString(), QStringLiteral("Both"));
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(printed());
    EXPECT_EQ(window()->lastPrintOutcome().result, PrintResult::Cancelled);
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectPageSetupPutBack();

    // A file that cannot be written: the print command's error in a box, and the call returns.
    const PrintSink::PdfOutputScope unwritable(out.filePath(QStringLiteral("no such folder/sheet.pdf")));
    // While the unwritable scope is alive, prints go to a folder that does not exist; the failure
    // is reported in one box titled KORPRINT and the call still returns.
    QELComPrint().PrintDrugInfo(5, false, QString(), QStringLiteral("Both"));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: ")));
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("KORPRINT"));
    EXPECT_EQ(window()->lastPrintOutcome().result, PrintResult::Failed);
    expectPageSetupPutBack();
}

TEST_F(Sheets, TemplatesComeFromTheLibrarysFolderAndTheWindowStaysLoaded)
{
    // The program folder of the test holds no template.
    ASSERT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("prnClientInfo.htm"))));
    // Templates come from the folder that holds the library itself, not from the test's program
    // folder.
    ASSERT_FALSE(QELComPrint::libraryFolder().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(QELComPrint::libraryFolder() + QStringLiteral("/libkorprint.so")));

    QELComPrint().PrintClientInfo(5, false, QString(), QStringLiteral("Both"));
    // The first print loads the window; the second reuses the same object, loads a different
    // template and keeps it hidden.
    korprint::hdnBrowserForm *const first = window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->WebBrowser3()->Document()->filePath(),
              QELComPrint::libraryFolder() + QStringLiteral("/prnClientInfo.htm"));
    EXPECT_FALSE(first->isVisible());

    QELComPrint().PrintDrugInfo(5, false, QString(), QStringLiteral("Both"));
    EXPECT_EQ(window(), first);
    EXPECT_EQ(first->WebBrowser3()->Document()->filePath(),
              QELComPrint::libraryFolder() + QStringLiteral("/prnPrescription.htm"));
    EXPECT_FALSE(first->isVisible());
}

TEST_F(Sheets, OtherProgramsCreateTheClassByItsIdentifier)
{
    // Built from its string identifier alone; drug 2's own row must print, showing the factory's
    // object reads the same database.
    const std::unique_ptr<QELComPrint> printer = ObjectFactory::createAs<QELComPrint>(QStringLiteral("korprint.qelcomprint"));
    printer->PrintClientInfo(2, false, QString(), QStringLiteral("Small"));
    ASSERT_TRUE(printed());
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Xylazine sedates.")));
}

}
