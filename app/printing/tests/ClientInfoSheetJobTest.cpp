/*
 * Runs the hidden print window's client information sheet job end to end on the print-job fixture:
 * a fake writer with its client and patient, a scripted answer to the option dialog and a PDF file
 * the print writes. The tests check what the dialog was opened with, which rows and client lines
 * the page holds and how typed names are escaped. They also check the answers the window keeps and
 * what a cancel leaves behind before the next sheet prints.
 */
#include "PrintJobTestSupport.h"

#include "HtmlDocument.h"
#include "HtmlView.h"
#include "frmCIPrintOption.h"
#include "hdnBrowserForm.h"

#include <QFileInfo>

namespace {

using PrintJobTest::OptionAnswer;
using PageTestSupport::HeaderFooterText;

class ClientInfoSheetJob : public PrintJobTest::PrintJobFixture {
protected:
    hdnBrowserForm *printer() { return Forms::get<hdnBrowserForm>(); }
    // Reads the markup an element of the window's current page holds, to check escaping and rules
    // that the printed text does not show.
    QString filled(const char *id) { return printer()->WebBrowser3()->Document()->innerHtml(QLatin1String(id)); }
};

TEST_F(ClientInfoSheetJob, PrintsTheDrugsSheetWithTheWritersClientAlsoWhenTheMainWindowStartsIt)
{
    loadWriter(QStringLiteral("Smith"), QStringLiteral("Rex"));
    // Continues with the dialog as it stands: Both with no type, as the window's kept answers show
    // below.
    OptionAnswer answer(OptionAnswer::Continue);
    // An empty caller is not the writer, so the dialog opens without a preselection.
    printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString());

    EXPECT_TRUE(answer.opened);
    EXPECT_EQ(answer.title, QStringLiteral("Client Info Print Option:"));
    EXPECT_FALSE(answer.calledByPG);
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(printer()->lastPrintOutcome().printed());
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()),
              (QList<HeaderFooterText>{{QStringLiteral("Client Information Sheet"), QStringLiteral("Page 1 of 1"),
                                        QString(), QStringLiteral("Printed By DXO")}}));
    for (const char *text : {"Valley Vet", "12 Main St", "Springfield, IL 62701", "555-0100",
                             "Veterinary Pharmaceutical Data Sheet", "Pharmaceutical: Carprofen ( Novox, Rimadyl)",
                             "- Small Animal", "Give with food.", "- Cats", "Watch cats closely.", "- Large Animal",
                             "Not for foals.", "Client: Smith", "Patient: Rex", "WASHOUT PERIOD: Wait seven days."})
        EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
    // Another drug's rows and the practice's fax stay off the sheet.
    EXPECT_FALSE(hasLineContaining(QStringLiteral("Xylazine")));
    EXPECT_FALSE(hasLineContaining(QStringLiteral("555-0199")));
    // Chosen by size ("Both"): the client follows a rule, and nothing follows the patient.
    EXPECT_TRUE(filled("txtClientInfo").endsWith(QStringLiteral("<br><hr>Client: Smith<br>Patient: Rex")));
    EXPECT_EQ(printer()->CIPrnMode(), QStringLiteral("Both"));
    EXPECT_EQ(printer()->CIAnType(), QString());
    // The print windows' page setup must be back as it was before the print.
    expectPageSetupPutBack();
    EXPECT_TRUE(messages.boxes().isEmpty());
    // The job prints without ever showing the hidden window.
    EXPECT_FALSE(printer()->isVisible());
}

TEST_F(ClientInfoSheetJob, ClientLinesOnlyWithAClientInTheLoadedWriterAndTheirNamesAsTyped)
{
    const struct {
        const char *what;
        std::optional<std::pair<const char *, const char *>> writer;
        const char *ending; // nullptr: no client lines
    } cases[] = {
        {"writer not loaded", std::nullopt, nullptr},
        {"a patient without a client", std::pair{"", "Rex"}, nullptr},
        {"client without patient", std::pair{"Smith", ""}, "<br><hr>Client: Smith<br>"},
        {"typed markup", std::pair{"O'Hara & Sons <Farm>", "<Rex>"},
         "<br><hr>Client: O'Hara &amp; Sons &lt;Farm&gt;<br>Patient: &lt;Rex&gt;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The writer is unloaded for each case, so only the cases that name a writer load one.
        Forms::unload<PrintJobTest::FakeWriter>();
        if (c.writer)
            loadWriter(QString::fromUtf8(c.writer->first), QString::fromUtf8(c.writer->second));
        // The PDF is removed so the existence check below shows that this case printed.
        QFile::remove(pdf());
        OptionAnswer answer(OptionAnswer::Continue);
        printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString());
        const QString clientInfo = filled("txtClientInfo");
        // Typed markup is escaped in the HTML, & as &amp; and < as &lt;, so the print shows the
        // names as typed, as the checks after the loop confirm.
        if (c.ending) {
            EXPECT_TRUE(clientInfo.endsWith(QLatin1String(c.ending))) << clientInfo.toStdString();
        } else {
            EXPECT_FALSE(clientInfo.contains(QStringLiteral("Client:")) || clientInfo.contains(QStringLiteral("Patient:"))
                         || clientInfo.contains(QStringLiteral("<hr>")))
                << clientInfo.toStdString();
        }
        // Every case prints, with or without client lines.
        EXPECT_TRUE(QFileInfo::exists(pdf()));
    }
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Client: O'Hara & Sons <Farm>")));
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Patient: <Rex>")));
}

// The writer's patient Rex is a small animal of type Dogs.
TEST_F(ClientInfoSheetJob, OnlyTheWritersRunsPreselectTheWritersPatient)
{
    PrintJobTest::FakeWriter *writer = loadWriter();
    writer->validPatient = true;
    writer->patientId = 10;
    // Only the exact caller pg counts as the writer's run; PG differs in letter case and opens
    // with Both.
    const struct {
        const char *caller;
        const char *openedWith;
    } cases[] = {{"pg", "Small/Dogs"}, {"", "Both"}, {"PG", "Both"}};
    for (const auto &c : cases) {
        OptionAnswer answer(OptionAnswer::Continue);
        printer()->PrintCIS(5, QStringLiteral("Carprofen"), QLatin1String(c.caller));
        EXPECT_TRUE(answer.opened) << c.caller;
        EXPECT_EQ(answer.calledByPG, QLatin1String(c.caller) == QLatin1String("pg")) << c.caller;
        EXPECT_EQ(answer.openedWith, QLatin1String(c.openedWith)) << c.caller;
    }
}

// What the user chooses decides the rows and, by type or by size, how the client lines follow.
TEST_F(ClientInfoSheetJob, PrintsOnlyTheChosenRows)
{
    loadWriter(QStringLiteral("Smith"), QStringLiteral("Rex"));
    const QStringList carprofenRows{"Give with food.", "Watch cats closely.", "Not for foals."};
    // By type, the client lines end in a break and have no rule; by size, a rule comes before them
    // and nothing follows. Small keeps the small and cat rows, Large only the large row, and Both
    // all three.
    const struct {
        const char *size;
        const char *type;
        QStringList rows;
        const char *clientInfoEnding;
    } cases[] = {
        {"Small", "Cats", {"Give with food.", "Watch cats closely."}, "<br>Client: Smith<br>Patient: Rex<br>"},
        {"Small", "", {"Give with food.", "Watch cats closely."}, "<br><hr>Client: Smith<br>Patient: Rex"},
        {"Large", "", {"Not for foals."}, "<br><hr>Client: Smith<br>Patient: Rex"},
        {"Large", "Horses", {"Not for foals."}, "<br>Client: Smith<br>Patient: Rex<br>"},
        {"Both", "", carprofenRows, "<br><hr>Client: Smith<br>Patient: Rex"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.type);
        QFile::remove(pdf());
        // The scripted answer gives the size and type as the user would choose them.
        OptionAnswer answer(OptionAnswer::Continue, QLatin1String(c.size), QLatin1String(c.type));
        printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString());
        EXPECT_EQ(printer()->CIPrnMode(), QLatin1String(c.size));
        EXPECT_EQ(printer()->CIAnType(), QLatin1String(c.type));
        ASSERT_TRUE(QFileInfo::exists(pdf()));
        for (const QString &row : carprofenRows)
            EXPECT_EQ(hasLine(row), c.rows.contains(row)) << row.toStdString();
        EXPECT_TRUE(filled("txtClientInfo").endsWith(QLatin1String(c.clientInfoEnding)))
            << filled("txtClientInfo").toStdString();
        // The client line prints whatever was chosen.
        EXPECT_TRUE(hasLine(QStringLiteral("Client: Smith")));
    }
}

TEST_F(ClientInfoSheetJob, CancelInTheOptionsPrintsNothingAndLeavesTheWindowAsAFreshLoadThenTheNextSheetPrints)
{
    PrintJobTest::FakeWriter *writer = loadWriter();
    {
        // Scoped so the cancelling answer is gone before the next sheet's answer.
        OptionAnswer answer(OptionAnswer::Cancel);
        // Started as the writer, so the cancel also clears the writer's progress line.
        printer()->PrintCIS(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);
        EXPECT_TRUE(answer.opened);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(printer()->lblCancel(), QString());
    EXPECT_EQ(printer()->CIPrnMode(), QString());
    // The page is about:blank, as after a fresh load.
    EXPECT_EQ(printer()->WebBrowser3()->Document()->url(), QStringLiteral("about:blank"));
    EXPECT_EQ(writer->progress, QString()); // the writer's run cleared its progress line
    EXPECT_TRUE(messages.boxes().isEmpty());

    OptionAnswer answer(OptionAnswer::Continue);
    // Another drug follows at once, to show that the reset window prints normally.
    printer()->PrintCIS(2, QStringLiteral("Xylazine"), QString());
    EXPECT_TRUE(answer.opened);
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Pharmaceutical: Xylazine ( Rompun)")));
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Xylazine sedates.")));
    EXPECT_TRUE(hasLineContaining(QStringLiteral("WASHOUT PERIOD:")));
}

TEST_F(ClientInfoSheetJob, ADrugWithoutBrandsRowsOrWashoutPrintsTheEmptyParts)
{
    OptionAnswer answer(OptionAnswer::Continue);
    printer()->PrintCIS(1, QStringLiteral("Abcdef"), QString());
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    // Empty brand brackets and a bare washout label remain in the print.
    EXPECT_TRUE(hasLine(QStringLiteral("Pharmaceutical: Abcdef ()")));
    EXPECT_TRUE(hasLine(QStringLiteral("WASHOUT PERIOD:")));
    // No writer is loaded, so there are no client lines either.
    EXPECT_EQ(filled("txtClientInfo"), QString());
}

}
