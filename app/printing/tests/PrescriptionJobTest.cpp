/*
 * Tests the print window's prescription job against a FakeWriter holding a client, a patient, a
 * sentence and comments. The option dialog opens preselected from the writer's patient, the filled
 * sheet prints to the fixture's PDF, and the job's boolean result says whether it printed.
 * Cancelled options, a cancelled print dialog and a failed print each return false, leave no file
 * and let the next job print normally.
 */
#include "PrintJobTestSupport.h"

#include "HtmlDocument.h"
#include "HtmlView.h"
#include "hdnBrowserForm.h"

#include <QFileInfo>

namespace {

using PrintJobTest::OptionAnswer;
using PageTestSupport::HeaderFooterText;

// The sentence as the writer builds it: HTML, its typed parts escaped.
const QString Sentence = QStringLiteral(
    "Your animal has been prescribed <i>Carprofen</i>.<br>&nbsp;<br><font face=\"Arial\" color=\"#003366\">Please give "
    "1 &amp; 1/2 tablets every 12 hours for 10 days starting on 2024-01-02</font>.<br>&nbsp;");

class PrescriptionJob : public PrintJobTest::PrintJobFixture {
protected:
    void SetUp() override
    {
        PrintJobFixture::SetUp();
        // Rex is patient 10 of client 1 in ClientRows, a Dogs patient of size Small Animal.
        writer = loadWriter(QStringLiteral("Smith, Jane"), QStringLiteral("Rex"));
        // A valid patient with id 10 lets the option dialog preselect Small and Dogs from the
        // patients table.
        writer->validPatient = true;
        writer->patientId = 10;
        writer->sentence = Sentence;
        // Angle brackets and an ampersand check that comments are escaped, unlike the sentence.
        writer->comments = QStringLiteral("<with food> & water");
    }

    hdnBrowserForm *printer() { return Forms::get<hdnBrowserForm>(); }
    QString filled(const char *id) { return printer()->WebBrowser3()->Document()->innerHtml(QLatin1String(id)); }

    PrintJobTest::FakeWriter *writer = nullptr;
};

TEST_F(PrescriptionJob, PrintsTheWritersPrescriptionAndSaysSo)
{
    OptionAnswer answer(OptionAnswer::Continue);
    EXPECT_TRUE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));

    // The writer's patient Rex (a small animal of type Dogs) is preselected.
    EXPECT_TRUE(answer.opened);
    EXPECT_TRUE(answer.calledByPG);
    // Small/Dogs comes from patient 10's row, not from any choice made here.
    EXPECT_EQ(answer.openedWith, QStringLiteral("Small/Dogs"));
    EXPECT_EQ(printer()->CIPrnMode(), QStringLiteral("Small"));
    EXPECT_EQ(printer()->CIAnType(), QStringLiteral("Dogs"));
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    // A single entry means the prescription fits on one page.
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()),
              (QList<HeaderFooterText>{{QStringLiteral("Prescription"), QStringLiteral("Page 1 of 1"), QString(),
                                        QStringLiteral("Printed By DXO")}}));
    // "Give with food." is Carprofen's General Small Animal row, the one that applies to dogs.
    for (const char *text : {"Valley Vet", "Springfield, IL 62701", "Veterinary Pharmaceutical Data Sheet",
                             "Client: Smith, Jane", "Patient: Rex", "Your animal has been prescribed Carprofen.",
                             "Please give 1 & 1/2 tablets every 12 hours for 10 days starting on 2024-01-02.",
                             "Veterinarian's Comments:", "<with food> & water", "Washout Period:", "Wait seven days.",
                             "- Small Animal", "Give with food."})
        EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
    // The drug line names the drug alone; only the rows of the chosen type and size print.
    EXPECT_TRUE(hasLine(QStringLiteral("Pharmaceutical: Carprofen")));
    // Rimadyl is a brand, left off the drug line; the cats row and the large-animal row fall
    // outside Small/Dogs; Xylazine is another drug.
    for (const char *text : {"Rimadyl", "Watch cats closely.", "Not for foals.", "Xylazine"})
        EXPECT_FALSE(hasLineContaining(QLatin1String(text))) << text;

    EXPECT_TRUE(filled("txtPrescription").contains(QStringLiteral("<i>Client:</i> Smith, Jane<br><i>Patient:</i> Rex<br>")));
    // The comments are escaped on insertion, while the sentence is inserted as markup.
    EXPECT_TRUE(filled("txtVetComments").contains(QStringLiteral("&lt;with food&gt; &amp; water")));
    EXPECT_TRUE(filled("txtWashoutPeriod").endsWith(QStringLiteral("</font><br><br>")));
    EXPECT_TRUE(printer()->lastPrintOutcome().printed());
    expectPageSetupPutBack();
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrescriptionJob, WithoutAClientTheSentenceComesFirstAndEmptyCommentsStayBold)
{
    // Without a client the client and patient lines are left out of the prescription box.
    writer->client.clear();
    writer->comments.clear();
    OptionAnswer answer(OptionAnswer::Continue);
    // Drug 1 has no brands, client rows or washout text, yet the job still prints and returns
    // true.
    EXPECT_TRUE(printer()->PrintPrescription(1, QStringLiteral("Abcdef")));
    EXPECT_TRUE(filled("txtPrescription").startsWith(QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b>Your animal")));
    // Empty comments still get their font and bold wrapper.
    EXPECT_EQ(filled("txtVetComments"), QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><b></b></font>"));
    EXPECT_TRUE(filled("txtWashoutPeriod").endsWith(QStringLiteral("</font><br><br>")));
    EXPECT_FALSE(hasLineContaining(QStringLiteral("Client:")));
    // The washout heading is printed as an exact line even with no washout text.
    EXPECT_TRUE(hasLine(QStringLiteral("Washout Period:")));
}

TEST_F(PrescriptionJob, CancelInTheOptionsPrintsNothingAndReturnsFalse)
{
    {
        // The block destroys the cancelling answer before the next job, so it cannot answer that
        // job.
        OptionAnswer answer(OptionAnswer::Cancel);
        EXPECT_FALSE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));
        EXPECT_TRUE(answer.opened);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(printer()->lblCancel(), QString());
    // After a cancel the page is reset to about:blank and the writer's progress text is emptied.
    EXPECT_EQ(printer()->WebBrowser3()->Document()->url(), QStringLiteral("about:blank"));
    EXPECT_EQ(writer->progress, QString());

    // The same window prints the next job, so a cancel leaves nothing behind that blocks it.
    OptionAnswer answer(OptionAnswer::Continue);
    EXPECT_TRUE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

// Print-and-save stores a prescription only when this says it was printed.
TEST_F(PrescriptionJob, ACancelledPrintDialogOrAFailedPrintReturnsFalseAndTheNextPrintsAgain)
{
    // "False" makes the job show the print dialog, which the fixture's handler answers.
    setUseDefaultPrinter(QStringLiteral("False"));
    // The handler returns this value, so the dialog counts as cancelled.
    printDialogAnswer = false;
    {
        OptionAnswer answer(OptionAnswer::Continue);
        EXPECT_FALSE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));
    }
    EXPECT_EQ(printDialogs, 1);
    // A cancelled dialog shows no message, unlike a failure.
    EXPECT_EQ(printer()->lastPrintOutcome().result, PrintResult::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectPageSetupPutBack();

    setUseDefaultPrinter(QStringLiteral("True"));
    {
        // Points output at a folder that does not exist for this block only, so writing fails.
        const PrintSink::PdfOutputScope unwritable(out.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
        {
            OptionAnswer answer(OptionAnswer::Continue);
            EXPECT_FALSE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));
        }
        EXPECT_EQ(printer()->lastPrintOutcome().result, PrintResult::Failed);
        ASSERT_EQ(messages.boxes().size(), 1);
        // The failure is reported in one box whose text begins with this prefix.
        EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: ")));
        expectPageSetupPutBack();
    }

    // Back to the fixture's file.
    OptionAnswer answer(OptionAnswer::Continue);
    EXPECT_TRUE(printer()->PrintPrescription(5, QStringLiteral("Carprofen")));
    EXPECT_TRUE(QFileInfo::exists(pdf()));
    // Still one dialog: with "True" the later prints did not show it.
    EXPECT_EQ(printDialogs, 1);
}

}
