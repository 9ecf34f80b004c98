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
#include <QTemporaryDir>

#include <gtest/gtest.h>

using PageTestSupport::pdfPages;
using PageTestSupport::pdfWords;
using PageTestSupport::writePage;

namespace {

const QByteArray TwoPageSheet =
    "<html><head><title>Client Sheet</title></head><body>"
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

    void SetUp() override
    {
        PageSetup::createDefaultsIfMissing();
        PageSetup::setHeader(QStringLiteral("someone else's header"));
        PageSetup::setFooter(QStringLiteral("someone else's footer"));
        PrintSink::setPdfOutput(pdf());
        PrintSink::setDialogHandler([this](QPrinter &) {
            ++dialogsShown;
            return true;
        });
    }
    void TearDown() override
    {
        PrintSink::setPdfOutput(QString());
        PrintSink::setDialogHandler(nullptr);
    }

    QString pdf() const { return out.filePath(QStringLiteral("print.pdf")); }
    QString page(const QByteArray &html) { return writePage(env.programDir(), QStringLiteral("prnSheet.htm"), html); }
    void setUseDefaultPrinter(const QString &value)
    {
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE"))
            .SubKeys().Add(QStringLiteral("QEL\\DXO"));
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"))
            .Values().Add(QStringLiteral("UseDefaultPrinter"), value);
    }
    void expectPageSetupLeftAsThePrintWindowsLeaveIt()
    {
        const PageSetupValues after = PageSetup::current();
        EXPECT_EQ(after.header, QStringLiteral("&w&bPage &p of &P"));
        EXPECT_EQ(after.footer, QStringLiteral("&u&b&d"));
    }
};

TEST_F(PrintPageRoutineTest, PrintsATwoPageSheetWithHeaderAndFooterOnEveryPage)
{
    view.Navigate2(page(TwoPageSheet));
    setUseDefaultPrinter(QStringLiteral("True"));

    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::FromSetting);
    ASSERT_TRUE(outcome.printed()) << qPrintable(outcome.description);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(PrintSink::lastOutputFile(), pdf());

    const QStringList pages = pdfPages(pdf());
    ASSERT_EQ(pages.size(), 2) << qPrintable(pages.join(QStringLiteral(" | ")));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(pages[i].startsWith(QStringLiteral("Client Sheet Page %1 of 2").arg(i + 1))) << qPrintable(pages[i]);
        EXPECT_TRUE(pages[i].endsWith(QStringLiteral("Printed By DXO"))) << qPrintable(pages[i]);
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("First page text")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page text")));

    // Title left, page number and footer right, all inside the half-inch margins.
    double width = 0;
    for (const auto &word : pdfWords(pdf(), &width)) {
        if (word.text == QLatin1String("Client")) {
            EXPECT_LT(word.xMin, width / 2);
        }
        if (word.text == QLatin1String("DXO") || word.text == QLatin1String("2")) {
            EXPECT_GT(word.xMin, width / 2);
        }
        EXPECT_GE(word.xMin, 36 - 1);
        EXPECT_LE(word.xMax, width - 36 + 1);
    }
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, MarginsComeFromThePageSetupAsItStandsAtPrintTime)
{
    view.Navigate2(page(TwoPageSheet));
    RegistryComponent::shared().KeyFromPath(PageSetup::KeyPath).Values()
        .Add(QStringLiteral("margin_left"), QStringLiteral("2.000000"));
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    // Neither the print command nor the plain view touches the stored header and footer.
    const QStringList pages = pdfPages(pdf());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].endsWith(QStringLiteral("someone else's footer"))) << qPrintable(pages[0]);
    for (const auto &word : pdfWords(pdf()))
        EXPECT_GE(word.xMin, 144 - 1) << qPrintable(word.text);
}

TEST_F(PrintPageRoutineTest, UseDefaultPrinterDecidesTheDialogOnlyWhenExactlyTrue)
{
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
    view.Navigate2(page(TwoPageSheet));
    setUseDefaultPrinter(QStringLiteral("true"));
    EXPECT_TRUE(PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::FromSetting).printed());
    EXPECT_EQ(dialogsShown, 1);
}

TEST_F(PrintPageRoutineTest, ACancelledDialogIsNotAPrintAndRestoresTheFooter)
{
    view.Navigate2(page(TwoPageSheet));
    PrintSink::setDialogHandler([](QPrinter &) { return false; });
    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Show);
    EXPECT_EQ(outcome.result, PrintResult::Cancelled);
    EXPECT_FALSE(outcome.printed());
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, AFailedPrintIsReportedAndNotCountedAsPrinted)
{
    view.Navigate2(page(TwoPageSheet));
    PrintSink::setPdfOutput(out.filePath(QStringLiteral("no/such/folder/print.pdf")));
    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Skip);
    EXPECT_EQ(outcome.result, PrintResult::Failed);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: The printer")));
    EXPECT_EQ(messages.boxes()[0].style, 0);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, APageThatCouldNotBeLoadedIsNotPrinted)
{
    view.Navigate2(env.programDir() + QStringLiteral("/prnMissing.htm"));
    EXPECT_TRUE(view.navigationFailed());
    EXPECT_EQ(view.QueryStatusWB(HtmlView::CommandPrint), HtmlView::StatusSupported);

    const PrintOutcome outcome = PrintPageRoutine::run(view, PrintPageRoutine::DialogChoice::Skip, QStringLiteral("KORPRINT"));
    EXPECT_FALSE(outcome.printed());
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("The Print command is currently disabled."));
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("KORPRINT"));
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    expectPageSetupLeftAsThePrintWindowsLeaveIt();
}

TEST_F(PrintPageRoutineTest, AFocusedFramePrintsAloneUnderItsOwnTitle)
{
    writePage(env.programDir(), QStringLiteral("nav.htm"), "<html><body>Navigation pane</body></html>");
    writePage(env.programDir(), QStringLiteral("mono.htm"),
              "<html><head><title>Monograph</title></head><body><div id=\"txtGenericName\"></div></body></html>");
    const QString parent = writePage(env.programDir(), QStringLiteral("parent.htm"),
                                     "<html><head><title>Parent</title></head><frameset cols=\"30%,*\">"
                                     "<frame src=\"nav.htm\"><frame src=\"mono.htm\"></frameset></html>");
    PageSetup::setHeader(PageSetup::DefaultHeader);
    view.Navigate2(parent);
    view.Document()->frame(1)->Document()->setInnerHtml(QStringLiteral("txtGenericName"), QStringLiteral("Amoxicillin"));
    view.Document()->frame(1)->focus();
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    QStringList pages = pdfPages(pdf());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Monograph Page 1 of 1"))) << qPrintable(pages[0]);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amoxicillin")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Navigation")));

    // The page's own focus takes the whole frameset again.
    view.Document()->focus();
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());
    pages = pdfPages(pdf());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Parent Page 1 of 1"))) << qPrintable(pages[0]);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Navigation pane")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amoxicillin")));
}

TEST_F(PrintPageRoutineTest, TheEnvironmentCanSendPrintsToNumberedPdfFilesInAFolder)
{
    PrintSink::setPdfOutput(QString());
    qputenv(PrintSink::PdfEnvironmentVariable, QFile::encodeName(out.path()));
    view.Navigate2(page(TwoPageSheet));
    const PrintOutcome first = view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt);
    const QString firstFile = PrintSink::lastOutputFile();
    const PrintOutcome second = view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt);
    qunsetenv(PrintSink::PdfEnvironmentVariable);

    EXPECT_TRUE(first.printed());
    EXPECT_TRUE(second.printed());
    EXPECT_EQ(firstFile, out.filePath(QStringLiteral("dxo-print-001.pdf")));
    EXPECT_EQ(PrintSink::lastOutputFile(), out.filePath(QStringLiteral("dxo-print-002.pdf")));
    EXPECT_EQ(pdfPages(PrintSink::lastOutputFile()).size(), 2);
}

}
