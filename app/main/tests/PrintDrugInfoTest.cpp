#include "MonographTestSupport.h"

#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintSink.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using MainTest::MonographTest;
using PageTestSupport::pdfPages;

class PrintDrugInfo : public MonographTest {
protected:
    void SetUp() override
    {
        MonographTest::SetUp();
        PageSetup::createDefaultsIfMissing();
        PrintSink::setPdfOutput(pdf());
        PrintSink::setDialogHandler([this](QPrinter &) {
            ++dialogsShown;
            return true;
        });
        show(QStringLiteral("Carprofen"));
    }
    void TearDown() override
    {
        PrintSink::setPdfOutput(QString());
        PrintSink::setDialogHandler(nullptr);
        MonographTest::TearDown();
    }

    QString pdf() const { return out.filePath(QStringLiteral("monograph.pdf")); }
    void expectFooterRestored() const
    {
        EXPECT_EQ(PageSetup::current().footer, QStringLiteral("&u&b&d"));
    }

    QTemporaryDir out;
    int dialogsShown = 0;
};

TEST_F(PrintDrugInfo, PrintsTheMonographFrameUnderThePrintHeaderAndFooterAndPutsTheFooterBack)
{
    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    click(QStringLiteral("cmdBBPrintDrugInfo_1"));
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(dialogsShown, 0);

    const QStringList pages = pdfPages(pdf());
    ASSERT_FALSE(pages.isEmpty());
    const QString count = QString::number(pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        const QString header = QStringLiteral("DXO Drug Monograph Page %1 of %2").arg(i + 1).arg(count);
        EXPECT_TRUE(pages[i].startsWith(header)) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].endsWith(QStringLiteral("Printed By DXO"))) << pages[i].toStdString();
    }
    const QString all = pages.join(QLatin1Char(' '));
    for (const char *text : {"Carprofen", "Pharmacology", "Prefers COX-2.", "Rimadyl, Novox", "4.4 mg/kg",
                             "Watch the kidneys.", "Special Notes"})
        EXPECT_TRUE(all.contains(QLatin1String(text))) << text;
    // Only the monograph frame, not the colour key above it.
    EXPECT_FALSE(all.contains(QStringLiteral("Colours")));
    expectFooterRestored();
    EXPECT_EQ(PageSetup::current().header, QStringLiteral("&w&bPage &p of &P"));
}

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
        dialogsShown = 0;
        messages.clear();
        if (c.value)
            setSetting(QStringLiteral("UseDefaultPrinter"), QLatin1String(c.value));
        else
            removeSetting(QStringLiteral("UseDefaultPrinter"));
        click(QStringLiteral("cmdBBPrintDrugInfo_4"));
        EXPECT_EQ(dialogsShown, c.dialogs);
        EXPECT_EQ(QFileInfo::exists(pdf()), c.printed);
        if (c.printed) {
            EXPECT_TRUE(messages.boxes().isEmpty());
        } else {
            ASSERT_EQ(messages.boxes().size(), 1);
            EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: ")));
            EXPECT_GT(messages.boxes()[0].prompt.size(), QStringLiteral("Print command Error: ").size());
            EXPECT_EQ(messages.boxes()[0].style, 0);
            EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
        }
        expectFooterRestored();
    }
}

TEST_F(PrintDrugInfo, AFailedOrDisabledPrintIsReportedAndTheFooterStillGoesBack)
{
    setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    PrintSink::setPdfOutput(out.filePath(QStringLiteral("no/such/folder/monograph.pdf")));
    click(QStringLiteral("cmdBBPrintDrugInfo_0"));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(QStringLiteral("Print command Error: The printer")))
        << messages.boxes()[0].prompt.toStdString();
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    expectFooterRestored();

    // Nothing to print to: neither a PDF file nor a printer.
    PrintSink::setPdfOutput(QString());
    if (PrintSink::hasTarget())
        GTEST_SKIP() << "a printer or DXO_PRINT_TO_PDF is there to print to";
    messages.clear();
    click(QStringLiteral("cmdBBPrintDrugInfo_2"));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("The Print command is currently disabled."));
    EXPECT_EQ(messages.boxes()[0].style, 0);
    expectFooterRestored();
}

}
