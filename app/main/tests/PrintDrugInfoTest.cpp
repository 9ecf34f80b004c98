/*
 * Prints the displayed drug monograph through the main window's print buttons and checks the
 * result by reading it back from PDF files. The fixture loads Carprofen, points print output at a
 * PDF in a temporary folder and replaces the print dialog with a handler that counts its calls and
 * accepts. Single tests install further print scopes on top for an unwritable path, no printer or
 * a real CUPS queue. Most tests compare the user hive's bytes before and after a click, showing
 * that the print leaves the stored settings as they were.
 */
#include "MonographTestSupport.h"

#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintSink.h"
#include "ShortDate.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace {

using MainTest::MonographTest;
using PageTestSupport::HeaderFooterText;
using PageTestSupport::pdfHeadersAndFooters;
using PageTestSupport::pdfPages;

class PrintDrugInfo : public MonographTest {
protected:
    // The window must be loaded by the base SetUp before the print scopes exist, and Carprofen is
    // shown last so every test starts with its monograph on screen.
    void SetUp() override
    {
        MonographTest::SetUp();
        PageSetup::createDefaultsIfMissing();
        // The scopes live in optionals so they are built after `out` and end with the fixture;
        // `out` is declared first, so the temporary folder outlives both scopes.
        pdfOutput.emplace(pdf());
        dialogHandler.emplace([this](QPrinter &, QWidget *) {
            ++dialogsShown;
            return true;
        });
        show(QStringLiteral("Carprofen"));
    }

    QString pdf() const { return out.filePath(QStringLiteral("monograph.pdf")); }
    // An empty array means the hive file could not be opened, which the first test rejects before
    // comparing.
    static QByteArray userHive()
    {
        QFile file(RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void setPageSetup(const QString &header, const QString &footer) const
    {
        PageSetup::setHeader(header);
        PageSetup::setFooter(footer);
    }
    // Frame 1 of the drug information pane holds the monograph; its URL is what the `&u` footer
    // code prints.
    QString monographUrl() const { return main->drugInfoPane()->Document()->frame(1)->Document()->url(); }
    // Carprofen's pharmacology as numbered words, long enough for three pages: one block of
    // lines (the line breaks become <br>) that runs over the page breaks.
    void makeTheMonographLong(int words) const
    {
        // The text is spliced into a single-quoted SQL literal, and each break closes it, appends
        // CR LF and reopens it. For 2600 words that is 52 breaks, the last one trailing after word
        // 2600.
        QString text;
        for (int i = 1; i <= words; ++i) {
            text += PageTestSupport::numberedWord(i) + QLatin1Char(' ');
            if (i % 50 == 0)
                text += QStringLiteral("' || char(13, 10) || '");
        }
        runScript(env.programFile(QStringLiteral("QEL.mde")),
                  QStringLiteral("UPDATE drugs SET Pharmacology = '%1' WHERE DrugID = 5;").arg(text));
    }

    QTemporaryDir out;
    // Counts calls of the fixture's own dialog handler only; tests that install their own handler
    // count separately.
    int dialogsShown = 0;
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;
};

// The print sets no header or footer of its own: the pages carry those of the page setup,
// found by their place on the page, and the stored settings are left byte for byte.
TEST_F(PrintDrugInfo, PrintsTheMonographFrameUnderThePageSetupHeaderAndFooterAndLeavesTheKeyAsItWas)
{
    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    const QString title = QStringLiteral("DXO Drug Monograph");
    // Each case pairs page setup codes with the text expected at the header's left and right and
    // the footer's left and right. In the first case, "&w&bPage &p of &P" on page 2 of 3 gives the
    // window title on the left and "Page 2 of 3" on the right. In the second, a header without
    // `&b` puts everything on the left and leaves the right empty.
    const struct {
        const char *header;
        const char *footer;
        std::function<HeaderFooterText(int page, int count, const QString &date)> expected;
    } cases[] = {
        {"&w&bPage &p of &P", "&u&b&d",
         [&](int page, int count, const QString &date) {
             return HeaderFooterText{title, QStringLiteral("Page %1 of %2").arg(page).arg(count), monographUrl(), date};
         }},
        {"Clinic copy &p/&P", "&w&bFiled by the front desk",
         [&](int page, int count, const QString &) {
             return HeaderFooterText{QStringLiteral("Clinic copy %1/%2").arg(page).arg(count), QString(), title,
                                     QStringLiteral("Filed by the front desk")};
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.footer);
        // Removing the file keeps a PDF from the previous case from passing this one.
        QFile::remove(pdf());
        setPageSetup(QLatin1String(c.header), QLatin1String(c.footer));
        // The hive is read after the page setup is written, so only the print itself can change
        // it.
        const QByteArray hiveBefore = userHive();
        ASSERT_FALSE(hiveBefore.isEmpty());
        // The day is taken on both sides of the click so a print that runs over midnight still
        // matches one of them.
        const QString dayBefore = ShortDate::format(QDate::currentDate());

        click(QStringLiteral("cmdBBPrintDrugInfo_1"));
        const QString dayAfter = ShortDate::format(QDate::currentDate());
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_EQ(userHive(), hiveBefore);
        EXPECT_EQ(PageSetup::current().header, QLatin1String(c.header));
        EXPECT_EQ(PageSetup::current().footer, QLatin1String(c.footer));

        const QList<HeaderFooterText> pages = pdfHeadersAndFooters(pdf());
        ASSERT_FALSE(pages.isEmpty());
        // Every page must carry the header and footer, numbered against the real page count, not
        // only the first page.
        for (int i = 0; i < pages.size(); ++i) {
            // The day of the print (which may run over midnight).
            const QString date = pages[i].footerRight == dayAfter ? dayAfter : dayBefore;
            EXPECT_EQ(pages[i], c.expected(i + 1, int(pages.size()), date)) << "page " << i + 1;
        }
        const QString all = pdfPages(pdf()).join(QLatin1Char(' '));
        for (const char *text : {"Carprofen", "Pharmacology", "Prefers COX-2.", "Rimadyl, Novox", "4.4 mg/kg",
                                 "Watch the kidneys.", "Special Notes"})
            EXPECT_TRUE(all.contains(QLatin1String(text))) << text;
        // Only the monograph frame, not the colour key above it.
        EXPECT_FALSE(all.contains(QStringLiteral("Colours")));
    }
}

// The comparison is case sensitive: only "True" skips the dialog, while "true" and "False" each
// show it once; because the fixture handler accepts, the PDF is still written. A missing value
// shows no dialog, writes no file and yields one message box.
TEST_F(PrintDrugInfo, OnlyExactlyTrueSkipsThePrintDialogAndAnUnreadableSettingIsAPrintError)
{
    struct Case {
        const char *value; // nullptr: missing
        int dialogs;
        bool printed;
    };
    const Case cases[] = {{"True", 0, true}, {"true", 1, true}, {"False", 1, true}, {nullptr, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        QFile::remove(pdf());
        // The counter and the messages are reset per case because the fixture runs all four in one
        // test.
        dialogsShown = 0;
        messages.clear();
        if (c.value)
            setSetting(QStringLiteral("UseDefaultPrinter"), QLatin1String(c.value));
        else
            removeSetting(QStringLiteral("UseDefaultPrinter"));
        const QByteArray hiveBefore = userHive();
        click(QStringLiteral("cmdBBPrintDrugInfo_4"));
        EXPECT_EQ(dialogsShown, c.dialogs);
        EXPECT_EQ(QFileInfo::exists(pdf()), c.printed);
        if (c.printed) {
            EXPECT_TRUE(messages.boxes().isEmpty());
        } else {
            ASSERT_EQ(messages.boxes().size(), 1);
            EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: ")));
            // The prompt must be longer than the prefix, so the error carries some detail after
            // it.
            EXPECT_GT(messages.boxes()[0].prompt.size(), QStringLiteral("Print command Error: ").size());
            EXPECT_EQ(messages.boxes()[0].style, 0);
            EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
        }
        EXPECT_EQ(userHive(), hiveBefore);
    }
}

TEST_F(PrintDrugInfo, AFailedPrintIsReportedAndLeavesThePageSetupAlone)
{
    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    setPageSetup(QStringLiteral("my header"), QStringLiteral("my footer"));
    // This scope is opened while the fixture's scope is still alive and aims the output into a
    // folder that does not exist, so writing the PDF fails.
    const PrintSink::PdfOutputScope unwritable(out.filePath(QStringLiteral("no/such/folder/monograph.pdf")));
    click(QStringLiteral("cmdBBPrintDrugInfo_0"));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: The printer")))
        << messages.boxes()[0].prompt.toStdString();
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    EXPECT_EQ(PageSetup::current().header, QStringLiteral("my header"));
    EXPECT_EQ(PageSetup::current().footer, QStringLiteral("my footer"));
}

// No printer installed and no PDF file set up: the print dialog opens, whatever
// UseDefaultPrinter says, and the user prints to the PDF file it offers.
TEST_F(PrintDrugInfo, WithoutAPrinterThePrintDialogOpensAndPrintsToTheChosenPdfFile)
{
    // Together these three scopes leave no PDF environment, no PDF file and an empty printer list,
    // the case where the dialog opens even when the setting is "True".
    const PageTestSupport::WithoutPdfEnvironment noPdfEnvironment;
    const PrintSink::PdfOutputScope noPdfFile{QString()};
    const PrintSink::PrinterLookupScope noPrinters([] { return PrintSink::Printers{}; });
    for (const char *value : {"True", "False"}) {
        SCOPED_TRACE(value);
        setSetting(QStringLiteral("UseDefaultPrinter"), QLatin1String(value));
        QFile::remove(pdf());
        int dialogs = 0;
        // The handler is a fresh scope in each iteration, so `dialogs` counts from zero for each
        // setting value. It checks that the offered printer writes PDF and names the file to
        // write.
        const PrintSink::DialogHandlerScope printToPdf([&](QPrinter &printer, QWidget *) {
            ++dialogs;
            EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        });
        click(QStringLiteral("cmdBBPrintDrugInfo_3"));
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_TRUE(pdfPages(pdf()).join(QLatin1Char(' ')).contains(QStringLiteral("Prefers COX-2.")));
    }
}

// A monograph over three pages and more, laid out with each font set: every line of it is
// printed once, on the page where it shows, between that page's header and footer.
class PrintDrugInfoFonts : public PrintDrugInfo, public ::testing::WithParamInterface<QString> {};

TEST_P(PrintDrugInfoFonts, EveryLineOfALongMonographPrintsOnceOnThePageWhereItShows)
{
    // Each parameter is a font set, which changes line heights and so where the page breaks fall.
    const PageTestSupport::ScopedArialFont font(GetParam());
    constexpr int Words = 2600;
    makeTheMonographLong(Words);
    // SetUp showed Carprofen before the text was made long, so it is shown again to lay out the
    // new text.
    show(QStringLiteral("Carprofen"));
    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    click(QStringLiteral("cmdBBPrintDrugInfo_2"));
    ASSERT_TRUE(messages.boxes().isEmpty());

    const auto pages = PageTestSupport::pdfLines(pdf());
    ASSERT_GE(pages.size(), 3);
    QStringList inBody;
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // A page needs at least a header line, a footer line and one body line in between.
        ASSERT_GE(pages[i].size(), 3);
        EXPECT_EQ(pages[i].first().text(),
                  QStringLiteral("DXO Drug Monograph Page %1 of %2").arg(i + 1).arg(pages.size()));
        EXPECT_EQ(pages[i].last().words.first().text, monographUrl());
        // Only the lines between the header and the footer count, so a numbered word that leaks
        // into either of them is not taken as printed.
        for (int line = 1; line + 1 < pages[i].size(); ++line) {
            for (const auto &word : pages[i][line].words) {
                if (PageTestSupport::isNumberedWord(word.text))
                    inBody << word.text;
            }
        }
    }
    const QStringList expected = PageTestSupport::numberedWords(Words);
    // `firstDifference` gives an empty string when both lists match in order, so a word lost or
    // repeated at a page break fails here. The second check does the same on the PDF's text layer.
    EXPECT_EQ(PageTestSupport::firstDifference(inBody, expected), QString());
    EXPECT_EQ(PageTestSupport::firstDifference(PageTestSupport::numberedWordsInTextLayer(pdf()), expected), QString());
}

// The test name suffix is the first blank-separated word of the font parameter.
INSTANTIATE_TEST_SUITE_P(Fonts, PrintDrugInfoFonts, ::testing::ValuesIn(PageTestSupport::PageTestFonts),
                         [](const auto &info) { return info.param.split(QLatin1Char(' ')).first().toStdString(); });

// Through a real print queue: the system's printer list, its default printer, no dialog. The
// test services start a CUPS scheduler with a PDF queue (scripts/test-services) and say where
// it writes its files.
TEST_F(PrintDrugInfo, PrintsToTheDefaultPrinterOfTheSystemWithoutTheDialog)
{
    const QString queue = qEnvironmentVariable("DXO_TEST_PRINT_QUEUE");
    const QString output = qEnvironmentVariable("DXO_TEST_PRINT_OUTPUT");
    // Without both variables there is no scheduler to print to, so the test is skipped rather than
    // failed.
    if (queue.isEmpty() || output.isEmpty())
        GTEST_SKIP() << "no test print queue: DXO_TEST_PRINT_QUEUE and DXO_TEST_PRINT_OUTPUT are not set "
                        "(scripts/test starts one through scripts/test-services, as root)";
    const PageTestSupport::WithoutPdfEnvironment noPdfEnvironment;
    const PrintSink::PdfOutputScope noPdfFile{QString()};
    // These checks make sure the program's print goes to the test queue, which must be the system
    // default.
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(queue))
        << "CUPS_SERVER=" << qgetenv("CUPS_SERVER").toStdString();
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue);
    const QDir folder(output);
    // Files already in the folder are listed so that only files from this print are looked at.
    const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    click(QStringLiteral("cmdBBPrintDrugInfo_5"));
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(dialogsShown, 0);

    // The queue works on its own time: wait (bounded) until it holds no job and has written
    // the file.
    const auto lpstat = [&queue](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("lpstat"), arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    };
    QStringList written;
    // The folder is polled every 200 ms for up to two minutes. The loop stops only once a new PDF
    // exists and `lpstat -o` shows no job left on the queue; on timeout, `written` keeps the last
    // listing.
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        written = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QString &old : before)
            written.removeAll(old);
        if (!written.isEmpty() && lpstat({QStringLiteral("-o"), queue}).trimmed().isEmpty())
            break;
        QThread::msleep(200);
    }
    // Other tests may print to the same queue meanwhile: this test's page is the monograph.
    written.removeIf([&folder](const QString &file) {
        const QList<HeaderFooterText> pages = pdfHeadersAndFooters(folder.filePath(file));
        return pages.isEmpty() || pages.first().headerLeft != QStringLiteral("DXO Drug Monograph");
    });
    // Exactly one monograph file must remain, or the queue's detailed state is printed with the
    // failure.
    ASSERT_EQ(written.size(), 1) << "the queue wrote no file of the monograph; its state: "
                                 << lpstat({QStringLiteral("-l"), QStringLiteral("-p"), queue, QStringLiteral("-o")})
                                        .toStdString();
    const QString job = folder.filePath(written.first());
    const QList<HeaderFooterText> pages = pdfHeadersAndFooters(job);
    ASSERT_FALSE(pages.isEmpty());
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].headerLeft, QStringLiteral("DXO Drug Monograph"));
        EXPECT_EQ(pages[i].headerRight, QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()));
        EXPECT_EQ(pages[i].footerLeft, monographUrl());
    }
    const QString all = pdfPages(job).join(QLatin1Char(' '));
    for (const char *text : {"Carprofen", "Pharmacology", "Prefers COX-2.", "Watch the kidneys."})
        EXPECT_TRUE(all.contains(QLatin1String(text))) << text;
}

}
