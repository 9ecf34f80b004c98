/*
 * Checks a PrintPane built on a plain widget. It checks that the pane puts a visible HtmlView into
 * its window, showing about:blank with context menus off. It checks that a template the pane
 * cannot read throws a DxoError under the pane's source. It checks that each print's result is
 * both returned and kept as the last outcome. The fixture installs a PDF output scope for a file
 * in a temporary folder and a dialog handler that answers with dialogAnswer, so prints run without
 * a printer or a person at the dialog.
 */
#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintPane.h"
#include "PrintSink.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class PrintPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PageSetup::createDefaultsIfMissing();
        pdfOutput.emplace(pdf());
        // The handler reads dialogAnswer at each call through the captured this, so a test can
        // change the answer between prints.
        dialogHandler.emplace([this](QPrinter &, QWidget *) { return dialogAnswer; });
    }

    QString pdf() const { return out.filePath(QStringLiteral("print.pdf")); }
    QString sheet()
    {
        return PageTestSupport::writePage(env.programDir(), QStringLiteral("prnSheet.htm"),
                                          "<html><head><title>Sheet</title></head><body><p>a</p></body></html>");
    }

    ScopedTestEnvironment env;
    RecordingMessageService messages;
    QTemporaryDir out;
    QWidget window;
    // Members are built in declaration order, so the environment, the message recorder and the
    // window exist before the pane that is given the window, and the pane is destroyed before
    // them.
    PrintPane pane{&window, QStringLiteral("KORPRINT")};
    bool dialogAnswer = true;
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;
};

TEST_F(PrintPaneTest, LoadsAsTheWindowsLoadDoesABlankCustomizedViewInTheWindow)
{
    HtmlView *view = window.findChild<HtmlView *>(QStringLiteral("WebBrowser3"));
    ASSERT_EQ(view, pane.view());
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->Document()->url(), QStringLiteral("about:blank"));
    EXPECT_FALSE(view->contextMenusEnabled());

    // The template name is the file name alone, not the full path that sheet returns.
    EXPECT_EQ(pane.loadTemplate(sheet()).templateName(), QStringLiteral("prnSheet.htm"));
    pane.load();
    EXPECT_EQ(view->Document()->url(), QStringLiteral("about:blank"));
}

TEST_F(PrintPaneTest, ATemplateThatCannotBeReadIsAnErrorOfThePanesSourceNamingIt)
{
    const QString path = QDir(env.programDir()).filePath(QStringLiteral("prnMissing.htm"));
    try {
        pane.loadTemplate(path);
        ADD_FAILURE() << "no error";
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), ErrorNumber::FileError);
        EXPECT_EQ(error.source(), QStringLiteral("KORPRINT"));
        EXPECT_EQ(error.description(), QStringLiteral("The print template %1 cannot be read.").arg(path));
    }
}

// The window reads what became of its last print; a failure is told under the pane's source.
TEST_F(PrintPaneTest, KeepsTheOutcomeOfTheLastPrint)
{
    pane.loadTemplate(sheet());
    const struct {
        const char *what;
        bool dialogAnswer;
        QString output;
        PrintResult result;
    } prints[] = {
        {"printed", true, pdf(), PrintResult::Printed},
        {"cancelled in the dialog", false, pdf(), PrintResult::Cancelled},
        {"failed", true, out.filePath(QStringLiteral("no/such/folder/print.pdf")), PrintResult::Failed},
    };
    for (const auto &print : prints) {
        SCOPED_TRACE(print.what);
        dialogAnswer = print.dialogAnswer;
        // A scope for this print alone, holding the case's output path; the third case points into
        // a folder that does not exist, which the test expects to end as Failed.
        const PrintSink::PdfOutputScope output(print.output);
        EXPECT_EQ(pane.print(PrintPageRoutine::DialogChoice::Show).result, print.result);
        EXPECT_EQ(pane.lastOutcome().result, print.result);
    }
    // Over the three prints just one message box is recorded, so the cancelled print shows none
    // and only the failure shows one, titled with the pane's source.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("KORPRINT"));
}

}
