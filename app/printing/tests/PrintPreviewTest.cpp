/*
 * Tests the print preview window: its designed layout and how it scales with the font and the
 * window size, filling the client information sheet and consent forms without printing, and
 * printing from its own Print button. PrintCIS fills the page through the same option dialog as
 * the print window but in the preview's own markup, keeps its own size and type choice, and never
 * preselects the writer's patient. Print prints the page as shown, and the UseDefaultPrinter
 * setting decides whether the fixture's print dialog handler is called.
 */
#include "PrintJobTestSupport.h"

#include "DesignScale.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "frmPrintPreview.h"
#include "ScreenFit.h"
#include "hdnBrowserForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

using PrintJobTest::OptionAnswer;

class PrintPreview : public PrintJobTest::PrintJobFixture {
protected:
    frmPrintPreview *preview() { return Forms::get<frmPrintPreview>(); }
    HtmlDocument &page() { return *preview()->WebBrowser3()->Document(); }
    QString filled(const char *id) { return page().innerHtml(QLatin1String(id)); }
    // The serialised page holds a no-break space as the character: shown here as the fragment wrote it.
    QString filledClientInfo() { return filled("txtClientInfo").replace(QChar(QChar::Nbsp), QStringLiteral("&nbsp;")); }
    // Print is located by its object name, so renaming it breaks every test here that clicks it.
    QPushButton *printButton() { return preview()->findChild<QPushButton *>(QStringLiteral("hPrint")); }
};

TEST_F(PrintPreview, LoadsWithItsDesignedControlsAndABlankPage)
{
    frmPrintPreview *window = preview();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmPrintPreview"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_FALSE(window->isVisible());
    // Design size at the test's default font; the scaling test checks other fonts.
    EXPECT_EQ(window->size(), QSize(722, 537));
    HtmlView *view = window->findChild<HtmlView *>(QStringLiteral("WebBrowser3"));
    ASSERT_EQ(view, window->WebBrowser3());
    EXPECT_EQ(view->geometry(), QRect(8, 8, 705, 489));
    EXPECT_EQ(view->Document()->url(), QStringLiteral("about:blank"));
    // Context menus are off on the page view.
    EXPECT_FALSE(view->contextMenusEnabled());
    EXPECT_EQ(printButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(printButton()->geometry(), QRect(632, 504, 81, 25));
    auto *lblCancel = window->findChild<QLabel *>(QStringLiteral("lblCancel"));
    ASSERT_NE(lblCancel, nullptr);
    // The cancel caption starts hidden and empty.
    EXPECT_TRUE(lblCancel->isHidden());
    EXPECT_EQ(lblCancel->text(), QString());
}

// At every font the preview opens at its design size and places, larger with the font; as the
// window grows or shrinks (the user's doing, or a small screen's) the page keeps its margins to
// the window's edges and Print stays under the page's right end.
TEST_F(PrintPreview, ThePageAndPrintFollowTheWindowsSize)
{
    // Saved so the application font is restored after the loop for later tests.
    const QFont before = QApplication::font();
    for (int points : {8, 11, 12}) {
        SCOPED_TRACE(std::to_string(points) + " pt");
        // Changing the application font changes what DesignScale::pixels returns for the same
        // design units.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        frmPrintPreview *window = preview();
        HtmlView *page = window->WebBrowser3();
        window->show();
        QCoreApplication::processEvents();
        // At each font the window opens at its design size converted to pixels for that font.
        EXPECT_EQ(window->size(), DesignScale::pixels(QSize(722, 537)));
        EXPECT_EQ(page->geometry(), DesignScale::pixels(QRect(8, 8, 705, 489)));
        EXPECT_EQ(printButton()->geometry(), DesignScale::pixels(QRect(632, 504, 81, 25)));
        // Six distances: page to left and top edge, page to right edge, Print to bottom edge, gap
        // from page to Print, and page's right end to Print's right end.
        const auto margins = [&] {
            const QRect inside = window->rect();
            const QRect print = printButton()->geometry();
            return QList<int>{page->x(), page->y(), inside.right() - page->geometry().right(),
                              inside.bottom() - print.bottom(), print.top() - page->geometry().bottom(),
                              page->geometry().right() - print.right()};
        };
        // Taken at design size and compared after each resize.
        const QList<int> designMargins = margins();
        // Sizes both larger and smaller than the design size.
        for (const QSize size : {QSize(985, 733), QSize(1200, 900), QSize(640, 480)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            window->resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(margins(), designMargins);
            // Print keeps its size; only its place changes.
            EXPECT_EQ(printButton()->size(), DesignScale::pixels(QRect(632, 504, 81, 25)).size());
        }
        // A screen of 800 by 600 shrinks the window rather than scrolling it.
        ScreenFit::fitInto(window, QRect(0, 0, 800, 600));
        QCoreApplication::processEvents();
        EXPECT_EQ(ScreenFit::scrollArea(window), nullptr);
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(window->frameGeometry()));
        EXPECT_EQ(margins(), designMargins);
        // Unloading makes the next font's iteration build a fresh window at that font.
        Forms::unload<frmPrintPreview>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setFont(before);
}

// The preview's sheet differs from the printed one: size-2 fonts, no blank before the brands
// when chosen by size, the writer's lines always and without a rule, no break after the washout.
TEST_F(PrintPreview, TheClientSheetIsFilledInThePreviewsOwnWayAndNothingPrints)
{
    PrintJobTest::FakeWriter *writer = loadWriter(QStringLiteral("Smith"), QStringLiteral("Rex"));
    // The writer's patient is never preselected in a preview.
    writer->validPatient = true;
    writer->patientId = 10;
    // Every case's drug header starts with this; only the brands part differs.
    const QString drugLine = QStringLiteral(
        "<font face=\"Arial,Verdana\" size=\"2\"><b>Pharmaceutical: </b></font>"
        "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen");
    const struct {
        const char *size;
        const char *type;
        const char *brands;
        const char *clientInfoEnding;
    } cases[] = {
        {"Both", "", "( Novox, Rimadyl)</b></font>", "&nbsp;<br><br>Client: Smith<br>Patient: Rex"},
        {"Small", "", "( Novox, Rimadyl)</b></font>", "&nbsp;<br><br>Client: Smith<br>Patient: Rex"},
        {"Small", "Cats", " ( Novox, Rimadyl)</b></font>", "&nbsp;<br><br>Client: Smith<br>Patient: Rex"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.type);
        // The dialog is answered with the case's size and type and then Continue.
        OptionAnswer answer(OptionAnswer::Continue, QLatin1String(c.size), QLatin1String(c.type));
        preview()->PrintCIS(5, QStringLiteral("Carprofen"));
        EXPECT_TRUE(answer.opened);
        EXPECT_FALSE(answer.calledByPG);
        // Opens with Both although the writer's patient is a small dog.
        EXPECT_EQ(answer.openedWith, QStringLiteral("Both"));
        EXPECT_EQ(preview()->lblCancel(), QString());
        // The preview keeps the size and type that were chosen.
        EXPECT_EQ(preview()->CIPrnMode(), QLatin1String(c.size));
        EXPECT_EQ(preview()->CIAnType(), QLatin1String(c.type));
        EXPECT_EQ(filled("txtClientInfoHdr"), drugLine + QLatin1String(c.brands));
        EXPECT_TRUE(filledClientInfo().endsWith(QLatin1String(c.clientInfoEnding))) << filledClientInfo().toStdString();
        EXPECT_TRUE(filled("txtClientInfo").startsWith(QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">")));
        EXPECT_EQ(filled("txtWashoutPeriod"),
                  QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">WASHOUT PERIOD: Wait seven days.</font>"));
        EXPECT_TRUE(filled("DocHeader").contains(QStringLiteral("Veterinary Pharmaceutical Data Sheet")));
        EXPECT_TRUE(filled("PracticeInfo").contains(QStringLiteral("Valley Vet")));
    }
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    // The writer's progress text keeps its initial value because a preview does not report
    // progress.
    EXPECT_EQ(writer->progress, QStringLiteral("Printing...")); // not the writer's run
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrintPreview, WithoutTheWritersClientTheRowsEndWithTwoEmptyLines)
{
    const struct {
        const char *what;
        bool writerLoaded;
    } cases[] = {{"writer not loaded", false}, {"writer with empty boxes", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Unloaded each time, so the first case has no writer and the second gets a fresh one with
        // empty boxes.
        Forms::unload<PrintJobTest::FakeWriter>();
        if (c.writerLoaded)
            loadWriter(QString(), QString());
        OptionAnswer answer(OptionAnswer::Continue);
        preview()->PrintCIS(5, QStringLiteral("Carprofen"));
        // With no client the rows end in a no-break space and three breaks, the last row being
        // Carprofen's large-animal text.
        EXPECT_TRUE(filledClientInfo().endsWith(QStringLiteral("Not for foals.</font>&nbsp;<br><br><br>")))
            << filledClientInfo().toStdString();
    }
}

TEST_F(PrintPreview, CancelledOptionsLeaveThePageAsFarAsItWasFilled)
{
    loadWriter();
    // Cancel stops the job after header and practice are filled and before any drug field.
    OptionAnswer answer(OptionAnswer::Cancel);
    preview()->PrintCIS(5, QStringLiteral("Carprofen"));
    EXPECT_TRUE(answer.opened);
    // The caption is set to Cancel, unlike the print window, which clears it.
    EXPECT_EQ(preview()->lblCancel(), QStringLiteral("Cancel"));
    EXPECT_TRUE(filled("DocHeader").contains(QStringLiteral("Veterinary Pharmaceutical Data Sheet")));
    EXPECT_TRUE(filled("PracticeInfo").contains(QStringLiteral("Valley Vet")));
    EXPECT_EQ(filled("txtClientInfoHdr"), QString());
    EXPECT_EQ(filled("txtClientInfo"), QString());
    // The option dialog is unloaded after the cancel.
    EXPECT_FALSE(Forms::isLoaded<frmCIPrintOption>());
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    // The job empties the caption before it asks again.
    OptionAnswer again(OptionAnswer::Continue);
    // The job clears the caption before asking again.
    preview()->PrintCIS(5, QStringLiteral("Carprofen"));
    EXPECT_EQ(preview()->lblCancel(), QString());
    EXPECT_FALSE(filled("txtClientInfoHdr").isEmpty());
}

// After a preview answered with Continue, a printed sheet's options answer the print window.
TEST_F(PrintPreview, ThePrintWindowsNextSheetTakesItsOwnAnswer)
{
    {
        // In a block so this answer cannot catch the print window's dialog below.
        OptionAnswer answer(OptionAnswer::Continue, QStringLiteral("Small"), QStringLiteral("Cats"));
        preview()->PrintCIS(5, QStringLiteral("Carprofen"));
    }
    OptionAnswer answer(OptionAnswer::Continue, QStringLiteral("Large"));
    Forms::get<hdnBrowserForm>()->PrintCIS(5, QStringLiteral("Carprofen"), QString());
    EXPECT_EQ(Forms::get<hdnBrowserForm>()->CIPrnMode(), QStringLiteral("Large"));
    // The print window's Large choice leaves the preview's Small/Cats choice untouched.
    EXPECT_EQ(preview()->CIPrnMode(), QStringLiteral("Small"));
    EXPECT_EQ(preview()->CIAnType(), QStringLiteral("Cats"));
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

TEST_F(PrintPreview, TheConsentFormsAreFilledWithoutAQuestion)
{
    const struct {
        const char *job;
        void (frmPrintPreview::*fill)(qint16, const QString &);
        const char *title;
    } cases[] = {
        {"PrintACF", &frmPrintPreview::PrintACF, "AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES"},
        {"PrintOCF", &frmPrintPreview::PrintOCF, "AUTHORIZATION FOR OFF LABEL DRUG USE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.job);
        // No dialog should open; if one did it would be cancelled and reported.
        OptionAnswer noDialog(OptionAnswer::Cancel);
        (preview()->*c.fill)(5, QStringLiteral("Carprofen"));
        EXPECT_FALSE(noDialog.opened);
        // The title sits in an h4 inside a font element.
        EXPECT_EQ(filled("DocHeader"), QStringLiteral("<font face=\"Arial,Verdana\"><h4>") + QLatin1String(c.title)
                                           + QStringLiteral("</h4></font>"));
        EXPECT_TRUE(filled("PracticeInfo").contains(QStringLiteral("Valley Vet")));
        EXPECT_EQ(filled("DrugName"),
                  QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen</b></font>"));
        // DrugName2 takes the bare name; DrugName adds font and bold.
        EXPECT_EQ(filled("DrugName2"), QStringLiteral("Carprofen"));
    }

    // Takes no drug: the Proheart page is its template alone.
    preview()->PrintPCF();
    const QString template_ = [&] {
        QFile file(env.programFile(QStringLiteral("prnPCF.htm")));
        // The template is parsed and re-serialised through HtmlDocument so both sides use the same
        // serialiser; an unreadable file yields an empty string and fails the check.
        return file.open(QIODevice::ReadOnly) ? HtmlDocument::fromHtml(QString::fromUtf8(file.readAll()))->toHtml()
                                              : QString();
    }();
    EXPECT_EQ(page().toHtml(), template_);
    EXPECT_FALSE(page().toHtml().contains(QStringLiteral("Valley Vet")));
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(PrintPreview, PrintPrintsThePageAsShownAndTheSettingDecidesTheDialog)
{
    OptionAnswer answer(OptionAnswer::Continue);
    // Fills the page once; each click prints that same page.
    preview()->PrintCIS(5, QStringLiteral("Carprofen"));
    const struct {
        const char *useDefaultPrinter;
        int dialogs;
    } cases[] = {{"True", 0}, {"False", 1}, {"true", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.useDefaultPrinter);
        // Removed so each click's output is checked freshly.
        QFile::remove(pdf());
        printDialogs = 0;
        setUseDefaultPrinter(QLatin1String(c.useDefaultPrinter));
        printButton()->click();
        EXPECT_EQ(printDialogs, c.dialogs);
        ASSERT_TRUE(preview()->lastPrintOutcome().printed());
        // No space between drug and brands, as shown in the preview when chosen by size.
        EXPECT_TRUE(hasLineContaining(QStringLiteral("Pharmaceutical: Carprofen( Novox, Rimadyl)")));
        EXPECT_TRUE(hasLineContaining(QStringLiteral("WASHOUT PERIOD: Wait seven days.")));
        expectPageSetupPutBack();
    }
    // The header of the last print identifies the client information sheet.
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()).first(),
              (PageTestSupport::HeaderFooterText{QStringLiteral("Client Information Sheet"),
                                                 QStringLiteral("Page 1 of 1"), QString(),
                                                 QStringLiteral("Printed By DXO")}));
    // A cancelled print dialog prints nothing and the preview goes on.
    QFile::remove(pdf());
    // The handler now reports the dialog as cancelled.
    printDialogAnswer = false;
    printButton()->click();
    EXPECT_EQ(preview()->lastPrintOutcome().result, PrintResult::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    expectPageSetupPutBack();
    EXPECT_TRUE(messages.boxes().isEmpty());
    // A cancelled print leaves the preview loaded for another try.
    EXPECT_TRUE(Forms::isLoaded<frmPrintPreview>());
}

}
