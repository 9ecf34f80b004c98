/*
 * Tests printing a page shown in an HtmlView, through PrintPageRoutine::run and the view's print
 * command. The fixture stores a different header and footer, sends prints to print.pdf in a
 * temporary folder, and answers dialogs with a counting handler. Each test then reads the PDF back
 * to check pages, headers, footers and margins. The tests cover the UseDefaultPrinter setting,
 * machines without printers, the dialog's parent window, cancelled, failed and disabled prints
 * with their message boxes, focused frames, and numbered files in a folder named by the
 * environment.
 */
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintPageRoutine.h"
#include "PrintSink.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include <sys/resource.h>

using PageTestSupport::HeaderFooterText;
using PageTestSupport::pdfHeadersAndFooters;
using PageTestSupport::pdfLines;
using PageTestSupport::pdfPages;
using PageTestSupport::pdfWords;
using PageTestSupport::writePage;

namespace {

// The title heads each printed page, and the forced break before the second paragraph makes
// exactly two pages.
const QByteArray TwoPageSheet =
    "<html><head><title>Client Sheet</title></head><body style=\"font-family: Arial\">"
    "<p id=\"First\">First page text</p>"
    "<p style=\"page-break-before: always\" id=\"Second\">Second page text</p>"
    "</body></html>";

class PrintPageRoutineTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    QTemporaryDir out;
    HtmlView view;
    int dialogsShown = 0;
    // Both are built in SetUp, after the page setup defaults exist and the stored header and
    // footer have been changed.
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;

    void SetUp() override
    {
        // The header and footer get other values first, so a test can see whether a print puts the
        // defaults back or leaves the stored values alone.
        PageSetup::createDefaultsIfMissing();
        PageSetup::setHeader(QStringLiteral("someone else's header"));
        PageSetup::setFooter(QStringLiteral("someone else's footer"));
        pdfOutput.emplace(pdf());
        // Every dialog is counted and accepted, so a test can tell whether a dialog opened at all.
        dialogHandler.emplace([this](QPrinter &, QWidget *) {
            ++dialogsShown;
            return true;
        });
    }

    QString pdf() const { return out.filePath(QStringLiteral("print.pdf")); }
    // Every test page goes to the same prnSheet.htm in the program folder, replacing any earlier
    // one.
    QString page(const QByteArray &html) { return writePage(env.programDir(), QStringLiteral("prnSheet.htm"), html); }
    void setUseDefaultPrinter(const QString &value)
    {
        // When this runs again in the same test, the value written last is the one read back, as
        // the UseDefaultPrinter cases show.
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE"))
            .SubKeys().Add(QStringLiteral("QEL\\DXO"));
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"))
            .Values().Add(QStringLiteral("UseDefaultPrinter"), value);
    }
    // These are the defaults of the first start, whatever the fixture stored before the print.
    void expectPageSetupLeftAsThePrintWindowsLeaveIt()
    {
        const PageSetupValues after = PageSetup::current();
        EXPECT_EQ(after.header, QStringLiteral("&w&bPage &p of &P"));
        EXPECT_EQ(after.footer, QStringLiteral("&u&b&d"));
    }
    // The header and footer the print windows print under: title and page left and right,
    // "Printed By DXO" at the right of the footer.
    static QList<HeaderFooterText> printWindowPages(const QString &title, int count)
    {
        QList<HeaderFooterText> pages;
        // For a count of 2, the headers read Page 1 of 2 and Page 2 of 2, each beside the same
        // title, with fixed text at the right of every footer.
        for (int i = 1; i <= count; ++i)
            pages.append({title, QStringLiteral("Page %1 of %2").arg(i).arg(count), QString(),
                          QStringLiteral("Printed By DXO")});
        return pages;
    }
};

TEST_F(PrintPageRoutineTest, PrintsATwoPageSheetWithHeaderAndFooterOnEveryPage)
{
    view.Navigate2(page(TwoPageSheet));
    setUseDefaultPrinter(QStringLiteral("True"));

    // FromSetting with UseDefaultPrinter set to True prints at once, with no dialog and no message
    // box.
    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::FromSetting);
    ASSERT_TRUE(outcome.printed()) << qPrintable(outcome.description);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(messages.boxes().isEmpty());
    // The file of the output scope is the one recorded as last written.
    EXPECT_EQ(PrintSink::lastOutputFile(), pdf());

    EXPECT_EQ(pdfHeadersAndFooters(pdf()), printWindowPages(QStringLiteral("Client Sheet"), 2));
    const auto pages = pdfLines(pdf());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0][1].text(), QStringLiteral("First page text"));
    EXPECT_EQ(pages[1][1].text(), QStringLiteral("Second page text"));

    // Everything inside the half-inch margins.
    PageTestSupport::PdfPageSize size;
    // A half inch is 36 points; each box may cross the margin by one point for rounding.
    for (const auto &word : pdfWords(pdf(), &size)) {
        EXPECT_GE(word.xMin, 36 - 1) << qPrintable(word.text);
        EXPECT_LE(word.xMax, size.width - 36 + 1) << qPrintable(word.text);
        EXPECT_GE(word.yMin, 36 - 1) << qPrintable(word.text);
        EXPECT_LE(word.yMax, size.height - 36 + 1) << qPrintable(word.text);
    }
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, MarginsComeFromThePageSetupAsItStandsAtPrintTime)
{
    view.Navigate2(page(TwoPageSheet));
    // A two-inch left margin written just before printing, which is 144 points, moves every word
    // to the right, header and footer included.
    RegistryComponent::shared().KeyFromPath(PageSetup::KeyPath).Values()
        .Add(QStringLiteral("margin_left"), QStringLiteral("2.000000"));
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    // Neither the print command nor the plain view touches the stored header and footer.
    const HeaderFooterText stored{QStringLiteral("someone else's header"), QString(),
                                  QStringLiteral("someone else's footer"), QString()};
    // Both pages carry the stored header and footer on their left halves, with nothing on the
    // right.
    EXPECT_EQ(pdfHeadersAndFooters(pdf()), (QList<HeaderFooterText>{stored, stored}));
    for (const auto &word : pdfWords(pdf()))
        EXPECT_GE(word.xMin, 144 - 1) << qPrintable(word.text);
}

TEST_F(PrintPageRoutineTest, UseDefaultPrinterDecidesTheDialogOnlyWhenExactlyTrue)
{
    // Only the exact text True skips the dialog; a lowercase true, False or an empty value shows
    // it.
    const struct {
        const char *value;
        PrintSink::Dialog dialog;
    } cases[] = {{"True", PrintSink::Dialog::Skip},
                 {"true", PrintSink::Dialog::Show},
                 {"False", PrintSink::Dialog::Show},
                 {"", PrintSink::Dialog::Show}};
    EXPECT_EQ(PrintPageRoutine::dialogFromSetting(), PrintSink::Dialog::Skip); // no settings key
    for (const auto &c : cases) {
        setUseDefaultPrinter(QString::fromLatin1(c.value));
        EXPECT_EQ(PrintPageRoutine::dialogFromSetting(), c.dialog) << c.value;
    }
    // The lowercase value makes run open the dialog once before printing.
    view.Navigate2(page(TwoPageSheet));
    setUseDefaultPrinter(QStringLiteral("true"));
    EXPECT_TRUE(PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::FromSetting).printed());
    EXPECT_EQ(dialogsShown, 1);
}

// A machine with no printer, or none made the default, and no PDF file set up: the print
// command stays enabled, and the print dialog opens (offering a PDF file) even where the
// settings say to print at once.
TEST_F(PrintPageRoutineTest, WithoutAPrinterOrADefaultPrinterThePrintDialogOpensAndOffersAPdfFile)
{
    // With neither the environment variable nor a PDF file set, the print goes wherever the
    // printer lookup and the dialog send it.
    const PageTestSupport::WithoutPdfEnvironment noPdfEnvironment;
    const PrintSink::PdfOutputScope noPdfFile{QString()};
    view.Navigate2(page(TwoPageSheet));
    const struct {
        const char *useDefaultPrinter;
        QStringList printers;
    } cases[] = {{"True", {}}, {"False", {}}, {"True", {QStringLiteral("Front Desk")}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.useDefaultPrinter) + (c.printers.isEmpty() ? ", no printer" : ", no default"));
        // Each case replaces the printer lookup for its own scope only.
        const PrintSink::PrinterLookupScope printers([&c] { return PrintSink::Printers{c.printers, QString()}; });
        setUseDefaultPrinter(QLatin1String(c.useDefaultPrinter));
        // Removed first, so the pages counted below come from this case's print.
        QFile::remove(pdf());
        int dialogs = 0;
        bool offeredPdf = false;
        const PrintSink::DialogHandlerScope printToPdf([&](QPrinter &printer, QWidget *) {
            ++dialogs;
            // Recorded before the handler sets the format itself.
            offeredPdf = printer.outputFormat() == QPrinter::PdfFormat;
            // The user prints to a PDF file.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        });
        EXPECT_TRUE(view.QueryStatusWB(HtmlView::CommandPrint) & HtmlView::StatusEnabled);
        const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::FromSetting);
        EXPECT_TRUE(outcome.printed()) << qPrintable(outcome.description);
        EXPECT_EQ(dialogs, 1);
        // Where a printer exists, the target the dialog preselects is not checked.
        if (c.printers.isEmpty()) {
            EXPECT_TRUE(offeredPdf); // the only target there is
        }
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_EQ(pdfPages(pdf()).size(), 2);
        EXPECT_EQ(PrintSink::lastOutputFile(), pdf());
    }

    // Printing at once is the same: with nothing to print at once to, the dialog asks.
    const PrintSink::PrinterLookupScope noPrinters([] { return PrintSink::Printers{}; });
    // dialogsShown is still 0 here, because the loop's own handler took every dialog; this cancel
    // is the first thing to count in it.
    const PrintSink::DialogHandlerScope cancel([this](QPrinter &, QWidget *) {
        ++dialogsShown;
        return false;
    });
    // ExecWB with OptionDontPrompt still opens the dialog when nothing can be printed to at once,
    // and the cancel comes back as Cancelled.
    EXPECT_EQ(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).result, PrintResult::Cancelled);
    EXPECT_EQ(dialogsShown, 1);
}

// The print dialog opens over the window whose button started the print; without one, over
// the view's own window.
TEST_F(PrintPageRoutineTest, ThePrintDialogOpensOverTheWindowThatStartedThePrint)
{
    QWidget viewWindow;
    // Through this parent, the view's window is viewWindow.
    view.setParent(&viewWindow);
    view.Navigate2(page(TwoPageSheet));
    QWidget starter;
    QList<QWidget *> parents;
    const PrintSink::DialogHandlerScope cancel([&](QPrinter &, QWidget *parent) {
        parents << parent;
        return false;
    });
    // The third argument becomes the message box title, and the fourth is the widget the dialog
    // opens over.
    PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Show, QStringLiteral("DXO"), &starter);
    PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Show);
    // Unparented before viewWindow goes out of scope: a Qt parent deletes its children, and the
    // view is a fixture member that is destroyed later.
    view.setParent(nullptr);
    EXPECT_EQ(parents, (QList<QWidget *>{&starter, &viewWindow}));
}

TEST_F(PrintPageRoutineTest, ACancelledDialogIsNotAPrintAndRestoresTheFooter)
{
    view.Navigate2(page(TwoPageSheet));
    const PrintSink::DialogHandlerScope cancel([](QPrinter &, QWidget *) { return false; });
    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Show);
    EXPECT_EQ(outcome.result, PrintResult::Cancelled);
    EXPECT_FALSE(outcome.printed());
    // A cancel writes no PDF and shows no message box.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, AFailedPrintIsReportedAndNotCountedAsPrinted)
{
    view.Navigate2(page(TwoPageSheet));
    // A file inside a folder that does not exist cannot be opened, so the print fails.
    const PrintSink::PdfOutputScope unwritable(out.filePath(QStringLiteral("no/such/folder/print.pdf")));
    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Skip);
    EXPECT_EQ(outcome.result, PrintResult::Failed);
    ASSERT_EQ(messages.boxes().size(), 1);
    // One box with style 0, titled as the routine titles it when no title is passed.
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: The printer")));
    EXPECT_EQ(messages.boxes()[0].style, 0);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

// For the length of its scope, writes to files beyond `bytes` fail as on a full disk (EFBIG,
// with the signal that would end the process ignored).
class FileSizeLimit {
public:
    // Lowers only the soft limit. SIGXFSZ is ignored first, so a write past the limit fails with
    // EFBIG instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Puts back the saved limits before the old handler, so the signal cannot end the process
        // while the lower limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
};

// A PDF target that does not take the whole document is a failed print, reported with its
// cause: a device that takes no byte, and a file cut short part-way (a disk that filled up).
TEST_F(PrintPageRoutineTest, APdfFileThatDidNotTakeTheWholeDocumentIsAFailedPrint)
{
    view.Navigate2(page(TwoPageSheet));
    const QString cut = out.filePath(QStringLiteral("cut.pdf"));
    // /dev/full takes no byte at all, while cut.pdf under a 2048-byte limit is cut part-way, and
    // its message reports the 2048 bytes that were written.
    const struct {
        QString target;
        rlim_t sizeLimit; // 0: none
        QString message;
    } cases[] = {
        {QStringLiteral("/dev/full"), 0,
         QStringLiteral("Print command Error: \"/dev/full\" is not a file that a PDF document can be written to.")},
        {cut, 2048,
         QStringLiteral("Print command Error: The PDF file \"%1\" was not written completely (2048 bytes): writing to it "
                        "failed.").arg(cut)},
    };
    // The last target stays for the print after the loop.
    std::optional<PrintSink::PdfOutputScope> target;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        messages.clear();
        // Each case replaces the output scope; after the loop, cut.pdf remains the target.
        target.emplace(c.target);
        PrintOutcome outcome;
        {
            // The limit holds only around the print, so reading the messages and later files is
            // not bound by it.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Skip);
        }
        EXPECT_EQ(outcome.result, PrintResult::Failed);
        ASSERT_EQ(messages.boxes().size(), 1);
        EXPECT_EQ(messages.boxes()[0].prompt, c.message);
        // A failed print does not become the last output file.
        EXPECT_NE(PrintSink::lastOutputFile(), c.target);
        expectPageSetupLeftAsThePrintWindowsLeaveIt();
    }

    // The same file with room for the whole document prints.
    messages.clear();
    // cut.pdf again, now without a size limit, takes both whole pages.
    EXPECT_TRUE(PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Skip).printed());
    EXPECT_EQ(pdfPages(cut).size(), 2);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Only a view with no page says the command is disabled: one that never loaded a page, or
// whose page could not be loaded.
TEST_F(PrintPageRoutineTest, AViewWithNoPageSaysThePrintCommandIsDisabled)
{
    // Without printers, even Skip would open the dialog, so dialogsShown staying at 0 shows that
    // run stopped at the disabled command.
    const PrintSink::PrinterLookupScope noPrinters([] { return PrintSink::Printers{}; });
    HtmlView failed;
    // A missing page leaves a failed navigation, which is checked the same way as a view that
    // never navigated.
    failed.Navigate2(env.programDir() + QStringLiteral("/prnMissing.htm"));
    EXPECT_TRUE(failed.navigationFailed());
    for (HtmlView *noPage : {&view, &failed}) {
        messages.clear();
        // Both views report the command as supported but not enabled.
        EXPECT_EQ(noPage->QueryStatusWB(HtmlView::CommandPrint), HtmlView::StatusSupported);
        const PrintOutcome outcome =
            PrintPageRoutine::run(*noPage, PrintPageRoutine::DialogChoice::Skip, QStringLiteral("KORPRINT"));
        EXPECT_FALSE(outcome.printed());
        ASSERT_EQ(messages.boxes().size(), 1);
        EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("The Print command is currently disabled."));
        EXPECT_EQ(messages.boxes()[0].style, 0);
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("KORPRINT"));
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_FALSE(QFileInfo::exists(pdf()));
        expectPageSetupLeftAsThePrintWindowsLeaveIt();
    }
}

TEST_F(PrintPageRoutineTest, AFocusedFramePrintsAloneUnderItsOwnTitle)
{
    writePage(env.programDir(), QStringLiteral("nav.htm"), "<html><body>Navigation pane</body></html>");
    writePage(env.programDir(), QStringLiteral("mono.htm"),
              "<html><head><title>Monograph</title></head><body><div id=\"txtGenericName\"></div></body></html>");
    const QString parent = writePage(env.programDir(), QStringLiteral("parent.htm"),
                                     "<html><head><title>Parent</title></head><frameset cols=\"30%,*\">"
                                     "<frame src=\"nav.htm\"><frame src=\"mono.htm\"></frameset></html>");
    // The default header prints the title and the page number, which the checks below read.
    PageSetup::setHeader(PageSetup::DefaultHeader);
    view.Navigate2(parent);
    view.Document()->frame(1)->Document()->setInnerHtml(QStringLiteral("txtGenericName"), QStringLiteral("Amoxicillin"));
    // Focusing frame 1 makes the print take that frame alone, headed by the frame's own title.
    view.Document()->frame(1)->focus();
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    auto headers = pdfHeadersAndFooters(pdf());
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0].headerLeft, QStringLiteral("Monograph"));
    EXPECT_EQ(headers[0].headerRight, QStringLiteral("Page 1 of 1"));
    QStringList pages = pdfPages(pdf());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amoxicillin")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Navigation")));

    // The page's own focus takes the whole frameset again.
    view.Document()->focus();
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    headers = pdfHeadersAndFooters(pdf());
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0].headerLeft, QStringLiteral("Parent"));
    pages = pdfPages(pdf());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Navigation pane")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amoxicillin")));
}

TEST_F(PrintPageRoutineTest, TheEnvironmentCanSendPrintsToNumberedPdfFilesInAFolder)
{
    // The empty output scope clears the fixture's file, so the environment variable decides where
    // prints go.
    const PrintSink::PdfOutputScope noPdfFile{QString()};
    qputenv(PrintSink::PdfEnvironmentVariable, QFile::encodeName(out.path()));
    view.Navigate2(page(TwoPageSheet));
    const PrintOutcome first = view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt);
    const QString firstFile = PrintSink::lastOutputFile();
    const PrintOutcome second = view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt);
    // Unset right away, since nothing else removes it before the next test.
    qunsetenv(PrintSink::PdfEnvironmentVariable);

    EXPECT_TRUE(first.printed());
    EXPECT_TRUE(second.printed());
    // File numbers start at 001 and count up by one with each print into the folder.
    EXPECT_EQ(firstFile, out.filePath(QStringLiteral("dxo-print-001.pdf")));
    EXPECT_EQ(PrintSink::lastOutputFile(), out.filePath(QStringLiteral("dxo-print-002.pdf")));
    EXPECT_EQ(pdfPages(PrintSink::lastOutputFile()).size(), 2);
}

}
