/*
 * Tests for the hidden print window, run on the shared print-job fixture. The first two tests
 * check the state the window loads in and that the option setters store text exactly as given. The
 * third makes PrintCIS and PrintPrescription fail in three ways: a missing sheet, a missing
 * element and a missing practice value. Each failure must raise one DxoError, show no option
 * dialog and write no PDF, and a job run after them must succeed. errorOf turns a job's DxoError
 * into its description, so each failure can be checked as text.
 */
#include "PrintJobTestSupport.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "hdnBrowserForm.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

using PrintJobTest::OptionAnswer;

class PrintWindow : public PrintJobTest::PrintJobFixture {
protected:
    // Each call asks Forms for the window, so every job lambda below reaches the same window the
    // earlier jobs used.
    hdnBrowserForm *printer() { return Forms::get<hdnBrowserForm>(); }

    // The error the job raised, "" for none.
    template <typename Job>
    QString errorOf(Job job)
    {
        // Only DxoError is caught; any other exception leaves the test and fails it, and a job
        // that returns normally yields the empty string.
        try {
            job();
        } catch (const DxoError &error) {
            return error.description();
        }
        return QString();
    }
};

TEST_F(PrintWindow, LoadsHiddenWithABlankCustomizedView)
{
    hdnBrowserForm *window = printer();
    EXPECT_EQ(window->objectName(), QStringLiteral("hdnBrowserForm"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hidden Browser Form"));
    EXPECT_FALSE(window->isVisible());
    // The view is looked up by object name and must be the very object the accessor returns, not a
    // second view with the same name.
    HtmlView *view = window->findChild<HtmlView *>(QStringLiteral("WebBrowser3"));
    ASSERT_EQ(view, window->WebBrowser3());
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->Document()->url(), QStringLiteral("about:blank"));
    EXPECT_FALSE(view->contextMenusEnabled());
    auto *lblCancel = window->findChild<QLabel *>(QStringLiteral("lblCancel"));
    ASSERT_NE(lblCancel, nullptr);
    EXPECT_TRUE(lblCancel->isHidden());
    EXPECT_EQ(lblCancel->text(), QString());
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("hPrint"))->text(), QStringLiteral("prn"));
    EXPECT_EQ(window->CIPrnMode(), QString());
    EXPECT_EQ(window->CIAnType(), QString());
}

TEST_F(PrintWindow, TheOptionDialogsAnswerIsPlainStoredText)
{
    hdnBrowserForm *window = printer();
    // The setters store plain text, so a value such as "Cats" that names no known option reads
    // back unchanged.
    window->setCIPrnMode(QStringLiteral("Small"));
    window->setCIAnType(QStringLiteral("Cats"));
    window->setLblCancel(QStringLiteral("Cancel"));
    EXPECT_EQ(window->CIPrnMode(), QStringLiteral("Small"));
    EXPECT_EQ(window->CIAnType(), QStringLiteral("Cats"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblCancel"))->text(), QStringLiteral("Cancel"));
}

// A job that cannot fill its page stops before the option dialog with one error naming what is
// missing, prints nothing and leaves the window ready for the next job.
TEST_F(PrintWindow, AMissingTemplateElementOrPracticeValueStopsTheJobAndTheNextOneWorks)
{
    const QString sheet = env.programFile(QStringLiteral("prnClientInfo.htm"));
    // The sheet's bytes are kept so that the later cases can write an altered copy and then
    // restore the original; the assert stops the test before a restore would write an empty file.
    const QByteArray original = [&] {
        QFile file(sheet);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(original.isEmpty());

    // First case: with the sheet gone, the error must name the file, and the option dialog must
    // stay closed.
    QFile::remove(sheet);
    {
        OptionAnswer answer(OptionAnswer::Continue);
        const QString error = errorOf([&] { printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString()); });
        EXPECT_TRUE(error.contains(QStringLiteral("prnClientInfo.htm"))) << error.toStdString();
        EXPECT_FALSE(answer.opened);
    }
    // Second case: the sheet exists, but no element carries the id "PracticeInfo", so the error
    // must name both the file and the element.
    PageTestSupport::writePage(env.programFile(QString()), QStringLiteral("prnClientInfo.htm"),
                               QByteArray(original).replace("id=\"PracticeInfo\"", "id=\"Elsewhere\""));
    {
        OptionAnswer answer(OptionAnswer::Continue);
        const QString error = errorOf([&] { printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString()); });
        EXPECT_TRUE(error.contains(QStringLiteral("prnClientInfo.htm")) && error.contains(QStringLiteral("PracticeInfo")))
            << error.toStdString();
        EXPECT_FALSE(answer.opened);
    }
    PageTestSupport::writePage(env.programFile(QString()), QStringLiteral("prnClientInfo.htm"), original);
    // Third case: the sheet is restored and the practice's Phone value is removed, so a
    // prescription job also fails before its dialog.
    settingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Remove(QStringLiteral("Phone"));
    {
        OptionAnswer answer(OptionAnswer::Continue);
        EXPECT_NE(errorOf([&] { printer()->PrintPrescription(5, QStringLiteral("Carprofen")); }), QString());
        EXPECT_FALSE(answer.opened);
    }
    // None of the three failures wrote a PDF, and the page setup footer is expected to read
    // "&u&b&d" after them.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(PageSetup::current().footer, QStringLiteral("&u&b&d"));

    // With the phone number back, the same job opens the option dialog and writes the PDF, which
    // shows that the failures left the window usable.
    setPractice(QStringLiteral("Phone"), QStringLiteral("555-0100"));
    OptionAnswer answer(OptionAnswer::Continue);
    printer()->PrintCIS(5, QStringLiteral("Carprofen"), QString());
    EXPECT_TRUE(answer.opened);
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

}
