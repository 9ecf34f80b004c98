/*
 * Tests the consent-form jobs of the print window against a fixture whose prints land as PDF files
 * in one "prints" folder, read back in name order. Each headed form job first asks whether to
 * print a client info sheet. Answered Yes, the sheet goes through its option dialog and prints
 * before the form; answered No, the form prints alone. Checks read the PDFs' text and page
 * headers, the HTML the job filled and the recorded message boxes. RecuvyraJob swaps in an opener
 * that also counts boxes shown before each open, so the order of message and document is testable.
 */
#include "PrintJobTestSupport.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "RecordingDocumentOpener.h"
#include "hdnBrowserForm.h"

#include <QDir>
#include <QFileInfo>

namespace {

using PrintJobTest::OptionAnswer;

// The prompt each headed form job shows first; expectTheSheetQuestion compares a recorded box
// against it.
const QString SheetQuestion = QStringLiteral("Do you want to print a client info sheet?");
// Form and sheet titles are searched for in PDF text to tell which document a file holds, and that
// the other is absent.
const QString AnesthesiaTitle = QStringLiteral("AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES");
const QString OffLabelTitle = QStringLiteral("AUTHORIZATION FOR OFF LABEL DRUG USE");
const QString SheetTitle = QStringLiteral("Veterinary Pharmaceutical Data Sheet");

// Every print goes to its own numbered PDF file in one folder, so a job that prints the sheet
// and then the form leaves two files in that order.
class ConsentFormJob : public PrintJobTest::PrintJobFixture {
protected:
    void SetUp() override
    {
        PrintJobFixture::SetUp();
        // The folder must exist before output points at it; a failed ASSERT here ends SetUp and
        // the test does not run.
        ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("prints")));
        // std::optional::emplace destroys the fixture's output scope before building this one, so
        // every later print goes to the folder.
        pdfOutput.emplace(printsFolder()); // in place of the fixture's file
    }

    QString printsFolder() const { return out.filePath(QStringLiteral("prints")); }
    // Only .pdf files, sorted by name, so index 0 is the first print of the test; an empty folder
    // gives an empty list.
    QStringList printed() const
    {
        QStringList files;
        const QDir folder(printsFolder());
        for (const QString &name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            files << folder.filePath(name);
        return files;
    }
    // The whole text of a PDF, its blanks collapsed and its ligature glyphs ("ﬁ") read as letters.
    static QString textOf(const QString &pdf)
    {
        // Pages are joined with a space so a word ending one page cannot run into the first word
        // of the next.
        return PageTestSupport::pdfPages(pdf).join(QLatin1Char(' ')).normalized(QString::NormalizationForm_KC);
    }

    hdnBrowserForm *printer() { return Forms::get<hdnBrowserForm>(); }
    // Returns the serialised markup of the element with that id in the print window's page, which
    // shows how text was inserted, not how it printed.
    QString filled(const char *id) { return printer()->WebBrowser3()->Document()->innerHtml(QLatin1String(id)); }

    // A failed ASSERT_GT returns only from this helper; the calling test goes on with its other
    // checks.
    void expectTheSheetQuestion(int index = 0) const
    {
        ASSERT_GT(messages.boxes().size(), index);
        const RecordingMessageService::Box &box = messages.boxes().at(index);
        EXPECT_EQ(box.prompt, SheetQuestion);
        EXPECT_EQ(box.style, MsgStyle::YesNo | MsgStyle::Question);
        EXPECT_EQ(box.title, QStringLiteral("Print"));
    }
};

TEST_F(ConsentFormJob, AnsweredNoTheHeadedFormsPrintAloneWithTheDrugNamedTwice)
{
    // A table of member-function pointers runs the same checks against the anaesthesia and
    // off-label jobs.
    const struct {
        const char *job;
        void (hdnBrowserForm::*print)(qint16, const QString &, const QString &);
        QString title;
        const char *pageTitle;
    } cases[] = {
        {"PrintACF", &hdnBrowserForm::PrintACF, AnesthesiaTitle, "Anesthesia Consent Form"},
        {"PrintOCF", &hdnBrowserForm::PrintOCF, OffLabelTitle, "Off-Label Drug Use Consent Form"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.job);
        // Removes the previous case's files so the counts below see only this case's prints.
        for (const QString &file : printed())
            QFile::remove(file);
        // Clears the previous case's boxes so the count of one holds per case.
        messages.clear();
        messages.answerNext(MsgResult::No);
        // Answered No, no option dialog should open; if one did, this would cancel it and report
        // opened.
        OptionAnswer noDialog(OptionAnswer::Cancel);
        (printer()->*c.print)(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);

        EXPECT_FALSE(noDialog.opened);
        ASSERT_EQ(messages.boxes().size(), 1);
        expectTheSheetQuestion();
        const QStringList files = printed();
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(printer()->lastPrintOutcome().printed());
        const QString text = textOf(files.first());
        for (const QString &expected : {c.title, QStringLiteral("Valley Vet"), QStringLiteral("12 Main St"),
                                        QStringLiteral("Springfield, IL 62701"), QStringLiteral("555-0100")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
        // Two occurrences: the drug fills both the DrugName and DrugName2 elements.
        EXPECT_EQ(text.count(QStringLiteral("Carprofen")), 2) << text.toStdString();
        EXPECT_FALSE(text.contains(SheetTitle));
        // One entry per page: the first page's left header carries the page title and the last
        // page's right footer the program's mark.
        const auto headers = PageTestSupport::pdfHeadersAndFooters(files.first());
        ASSERT_FALSE(headers.isEmpty());
        EXPECT_EQ(headers.first().headerLeft, QLatin1String(c.pageTitle));
        EXPECT_EQ(headers.last().footerRight, QStringLiteral("Printed By DXO"));
        expectPageSetupPutBack();
        EXPECT_FALSE(printer()->isVisible());
    }
}

// The drug's name is a drug-database text: it reaches both elements as it stands, parsed.
TEST_F(ConsentFormJob, TheDrugNameReachesBothElementsUnescaped)
{
    // Name with an ampersand and a tag: serialisation shows whether it was inserted as markup or
    // as escaped text.
    messages.answerNext(MsgResult::No);
    printer()->PrintACF(5, QStringLiteral("A&B <i>x</i>"), QString());
    // The tag survives as an element and only the bare & is re-escaped by serialisation, so the
    // name was parsed as HTML.
    EXPECT_EQ(filled("DrugName2"), QStringLiteral("A&amp;B <i>x</i>"));
    EXPECT_EQ(filled("DrugName"),
              QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>A&amp;B <i>x</i></b></font>"));
    ASSERT_EQ(printed().size(), 1);
    // Printed, "A&B <i>x</i>" reads "A&B x", once per element.
    EXPECT_EQ(textOf(printed().first()).count(QStringLiteral("A&B x")), 2);
}

TEST_F(ConsentFormJob, AnsweredYesTheSheetPrintsFirstWithItsOptionsThenTheForm)
{
    // The sheet prints the writer's client, so a writer must be loaded.
    loadWriter(QStringLiteral("Smith"), QStringLiteral("Rex"));
    messages.answerNext(MsgResult::Yes);
    OptionAnswer answer(OptionAnswer::Continue);
    printer()->PrintOCF(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);

    EXPECT_TRUE(answer.opened);
    // WriterCaller as the caller makes the option dialog report calledByPG.
    EXPECT_TRUE(answer.calledByPG); // the job's caller reaches the sheet
    ASSERT_EQ(messages.boxes().size(), 1);
    expectTheSheetQuestion();
    const QStringList files = printed();
    ASSERT_EQ(files.size(), 2);
    const QString sheet = textOf(files[0]);
    EXPECT_TRUE(sheet.contains(SheetTitle));
    // DrugRows inserts Rimadyl before Novox, yet the sheet lists Novox first.
    EXPECT_TRUE(sheet.contains(QStringLiteral("Pharmaceutical: Carprofen ( Novox, Rimadyl)")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Client: Smith")));
    EXPECT_FALSE(sheet.contains(OffLabelTitle));
    const QString form = textOf(files[1]);
    EXPECT_TRUE(form.contains(OffLabelTitle));
    EXPECT_EQ(form.count(QStringLiteral("Carprofen")), 2);
    EXPECT_FALSE(form.contains(SheetTitle));
}

TEST_F(ConsentFormJob, CancelInTheSheetsOptionsEndsOnlyTheSheet)
{
    messages.answerNext(MsgResult::Yes);
    {
        OptionAnswer answer(OptionAnswer::Cancel);
        printer()->PrintACF(5, QStringLiteral("Carprofen"), QString());
        EXPECT_TRUE(answer.opened);
        // An empty caller string leaves calledByPG false.
        EXPECT_FALSE(answer.calledByPG);
    }
    const QStringList files = printed();
    ASSERT_EQ(files.size(), 1);
    const QString form = textOf(files.first());
    EXPECT_TRUE(form.contains(AnesthesiaTitle));
    EXPECT_FALSE(form.contains(SheetTitle));
    // The cancel caption is cleared once the job ends, even though the sheet was cancelled.
    EXPECT_EQ(printer()->lblCancel(), QString()); // the window is ready for the next job
}

TEST_F(ConsentFormJob, TheProheartFormPrintsItsTemplateWithoutPracticeOrDrug)
{
    messages.answerNext(MsgResult::No);
    printer()->PrintPCF(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);
    expectTheSheetQuestion();
    const QStringList files = printed();
    ASSERT_EQ(files.size(), 1);
    const QString text = textOf(files.first());
    EXPECT_TRUE(text.contains(QStringLiteral("Proheart 6 Consent Form")));
    EXPECT_TRUE(text.contains(QStringLiteral("I consent to my dog receiving the Proheart 6 injection.")));
    // The Proheart form carries none of the practice, drug or authorization text the other forms
    // fill in.
    for (const char *absent : {"Valley Vet", "555-0100", "Carprofen", "AUTHORIZATION"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;

    // Answered Yes, the sheet comes first here too.
    messages.answerNext(MsgResult::Yes);
    OptionAnswer answer(OptionAnswer::Continue);
    printer()->PrintPCF(5, QStringLiteral("Carprofen"), QString());
    // Three files: the first run's form, then this run's sheet and form.
    ASSERT_EQ(printed().size(), 3);
    EXPECT_TRUE(textOf(printed()[1]).contains(SheetTitle));
    EXPECT_TRUE(textOf(printed()[2]).contains(QStringLiteral("Proheart 6 Consent Form")));
}

TEST_F(ConsentFormJob, AMissingConsentTemplateIsAnErrorNamingItAndNothingPrints)
{
    // With the off-label template gone, the job throws before anything prints.
    QFile::remove(env.programFile(QStringLiteral("prnOCF.htm")));
    messages.answerNext(MsgResult::No);
    // Stays empty if nothing is thrown, which makes the check below fail.
    QString error;
    try {
        printer()->PrintOCF(5, QStringLiteral("Carprofen"), QString());
    } catch (const DxoError &e) {
        error = e.description();
    }
    EXPECT_TRUE(error.contains(QStringLiteral("prnOCF.htm"))) << error.toStdString();
    EXPECT_TRUE(printed().isEmpty());
}

// Records the paths it is asked to open and how many message boxes had been shown by then.
class OrderedOpener : public RecordingDocumentOpener {
public:
    // Holds a reference to the fixture's recorder; as a member of a derived fixture it is built
    // after it and destroyed before it.
    explicit OrderedOpener(const RecordingMessageService &messages) : m_messages(messages) {}
    bool openDocument(const QString &path) override
    {
        // Records the box count before opening, so a test can see whether the message came first.
        boxesBeforeOpen.append(m_messages.boxes().size());
        return RecordingDocumentOpener::openDocument(path);
    }
    QList<qsizetype> boxesBeforeOpen;

private:
    const RecordingMessageService &m_messages;
};

class RecuvyraJob : public ConsentFormJob {
protected:
    // The location the job opens, inside the test's program folder.
    QString document() const { return env.programFile(QStringLiteral("RecuvyraRISKMAP.pdf")); }
    void copyBuiltDocument()
    {
        // QFile::copy does not overwrite, so each test copies at most once.
        ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QStringLiteral("/RecuvyraRISKMAP.pdf"),
                                document()));
    }
    // Built after the base fixture, so messages already exists when the reference is taken.
    OrderedOpener opener{messages};
};

TEST_F(RecuvyraJob, TellsTheUserThenOpensTheProgramFoldersDocumentAskingNothingElse)
{
    copyBuiltDocument();
    printer()->PrintRecuvyra(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);

    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("Please print the Recuvyra Consent Form from the PDF application."));
    EXPECT_EQ(messages.boxes()[0].style, MsgStyle::OKOnly);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    EXPECT_EQ(opener.paths, QStringList{document()});
    // One box already recorded at the open proves the OK message came before the document.
    EXPECT_EQ(opener.boxesBeforeOpen, QList<qsizetype>{1});
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_FALSE(printer()->isVisible());
}

TEST_F(RecuvyraJob, AMissingDocumentOrNoPdfApplicationIsSaidNamingTheFile)
{
    // Drug id and strings are empty: the job's result here does not depend on them.
    printer()->PrintRecuvyra(0, QString(), QString());
    ASSERT_EQ(messages.boxes().size(), 1);
    // The path in the message uses native separators, matching what the user sees.
    EXPECT_EQ(messages.boxes()[0].prompt,
              QStringLiteral("The Recuvyra Consent Form cannot be found:\r\n") + QDir::toNativeSeparators(document()));
    EXPECT_EQ(messages.boxes()[0].style, MsgStyle::Exclamation);
    EXPECT_TRUE(opener.paths.isEmpty());

    messages.clear();
    copyBuiltDocument();
    // Makes the opener report failure, as when no PDF application is present.
    opener.opens = false;
    printer()->PrintRecuvyra(0, QString(), QString());
    // Two boxes: the usual instruction, then the failure naming the file.
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("Please print the Recuvyra Consent Form from the PDF application."));
    EXPECT_EQ(messages.boxes()[1].prompt, QStringLiteral("No PDF application could open the Recuvyra Consent Form:\r\n")
                                              + QDir::toNativeSeparators(document()));
    EXPECT_EQ(messages.boxes()[1].style, MsgStyle::Exclamation);
    // The open was still attempted once.
    EXPECT_EQ(opener.paths, QStringList{document()});
}

// The document the build printed from its HTML source with the program's own print code.
TEST_F(RecuvyraJob, TheBuiltDocumentIsTheConsentFormOnLetterPaper)
{
    // Read straight from the build output, not from a test's program folder copy.
    const QString built = ScopedTestEnvironment::builtProgramDir() + QStringLiteral("/RecuvyraRISKMAP.pdf");
    const QString text = textOf(built);
    for (const char *expected : {"Recuvyra Consent Form", "Risks to people", "Signature of owner or agent:"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // No header or footer: neither the build's folder nor a date is printed on it.
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1 of")));
    // Absence of "file:" shows no source location was printed in a header or footer.
    EXPECT_FALSE(text.contains(QStringLiteral("file:")));
    PageTestSupport::PdfPageSize size;
    PageTestSupport::pdfWords(built, &size);
    // 612 by 792 points is 8.5 by 11 inches at 72 points per inch, US Letter; one point of
    // tolerance.
    EXPECT_NEAR(size.width, 612, 1);
    EXPECT_NEAR(size.height, 792, 1);
}

}
