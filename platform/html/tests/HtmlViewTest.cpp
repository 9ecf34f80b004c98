/*
 * Tests HtmlView as the rest of the program drives it. Navigate2 loads a local page at once,
 * writes to the document reach the panes on the next turn of the event loop, and QueryStatusWB
 * reports the print command as enabled only once a page has loaded. Targets that are not local
 * files end in an error page that cannot be printed. A frameset gets one QTextBrowser pane per
 * frame, and a frame's location hash scrolls its pane. CustomizeBrowserPane records its switches
 * and takes the context menu off every pane, for later pages too.
 */
#include "CustomizeBrowserPane.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "PageTestSupport.h"
#include "PrintSink.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

using PageTestSupport::writePage;

namespace {

class HtmlViewTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    HtmlView view;
    // Declared after dir, so the folder already exists when its path is taken, since members are
    // built in declaration order. While the fixture lives, prints go to out.pdf in that folder.
    const PrintSink::PdfOutputScope pdfOutput{dir.filePath(QStringLiteral("out.pdf"))};

    // Writes a two-row frameset with nav.htm above mono.htm and returns the path of the parent
    // page. mono.htm puts the anchor top and the txtGenericName div before 200 paragraphs, which
    // is enough for its pane to scroll.
    QString parentPage()
    {
        QByteArray longBody;
        for (int i = 0; i < 200; ++i)
            longBody += "<p>line " + QByteArray::number(i) + "</p>";
        writePage(dir.path(), QStringLiteral("nav.htm"), "<html><body>nav</body></html>");
        writePage(dir.path(), QStringLiteral("mono.htm"),
                  "<html><body><a name=\"top\"></a><div id=\"txtGenericName\">name</div>" + longBody + "</body></html>");
        return writePage(dir.path(), QStringLiteral("parent.htm"),
                         "<html><frameset rows=\"80,*\"><frame src=\"nav.htm\"><frame src=\"mono.htm\">"
                         "</frameset></html>");
    }
};

TEST_F(HtmlViewTest, NavigatesSynchronouslyAndShowsWhatIsWrittenToTheDocument)
{
    const QString page = writePage(dir.path(), QStringLiteral("clientinfo.htm"),
                                   "<html><body><div id=\"txtClientInfoHdr\">old</div></body></html>");
    EXPECT_FALSE(view.pageLoaded()); // no page yet: nothing to print
    // Before any page exists, the command is supported but not enabled: the status holds
    // StatusSupported alone.
    EXPECT_EQ(view.QueryStatusWB(HtmlView::CommandPrint), HtmlView::StatusSupported);
    view.Navigate2(page);
    EXPECT_TRUE(view.pageLoaded());
    EXPECT_FALSE(view.Busy());
    EXPECT_FALSE(view.navigationFailed());
    EXPECT_EQ(view.paneCount(), 1);
    EXPECT_EQ(view.pane()->toPlainText().trimmed(), QStringLiteral("old"));

    view.Document()->setInnerHtml(QStringLiteral("txtClientInfoHdr"), QStringLiteral("<b>Amoxicillin</b>"));
    QCoreApplication::processEvents(); // the write shows at the next turn of the event loop
    EXPECT_EQ(view.pane()->toPlainText().trimmed(), QStringLiteral("Amoxicillin"));
    // With a page loaded, the status adds StatusEnabled to StatusSupported.
    EXPECT_EQ(view.QueryStatusWB(HtmlView::CommandPrint), HtmlView::StatusSupported | HtmlView::StatusEnabled);
    // A command other than print gets 0, meaning neither supported nor enabled.
    EXPECT_EQ(view.QueryStatusWB(5), 0);

    // about:blank counts as a loaded page: its pane is empty, yet the print command stays enabled.
    view.Navigate2(QStringLiteral("about:blank"));
    EXPECT_EQ(view.Document()->url(), QStringLiteral("about:blank"));
    EXPECT_TRUE(view.pane()->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(view.QueryStatusWB(HtmlView::CommandPrint) & HtmlView::StatusEnabled);
}

TEST_F(HtmlViewTest, OnlyLocalFilesAreShown)
{
    // A missing local file, an http address and an ftp address all fail the same way: an error
    // page in the pane, print disabled, and a print attempt that returns Failed.
    for (const QString &target : {dir.filePath(QStringLiteral("missing.htm")), QStringLiteral("http://example.com/"),
                                  QStringLiteral("ftp://example.com/page.htm")}) {
        view.Navigate2(target);
        EXPECT_TRUE(view.navigationFailed()) << qPrintable(target);
        EXPECT_TRUE(view.pane()->toPlainText().contains(QStringLiteral("cannot be displayed")));
        EXPECT_FALSE(view.QueryStatusWB(HtmlView::CommandPrint) & HtmlView::StatusEnabled);
        EXPECT_EQ(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).result, PrintResult::Failed);
    }
    const QString page = writePage(dir.path(), QStringLiteral("a.htm"), "<html><body>here</body></html>");
    // A file URL to an existing page is accepted just as a plain path is.
    view.Navigate2(QUrl::fromLocalFile(page).toString());
    EXPECT_FALSE(view.navigationFailed());
    EXPECT_EQ(view.pane()->toPlainText().trimmed(), QStringLiteral("here"));
}

TEST_F(HtmlViewTest, AFramesetShowsAPanePerFrameAndTheHashScrollsToItsAnchor)
{
    // The view is shown at a fixed size so the panes lay out and the monograph pane gets a scroll
    // range.
    view.resize(500, 400);
    view.show();
    view.Navigate2(parentPage());
    QCoreApplication::processEvents(); // lets the panes take their sizes
    ASSERT_EQ(view.paneCount(), 2);
    QTextBrowser *monograph = view.pane(1);
    EXPECT_TRUE(view.pane(0)->toPlainText().contains(QStringLiteral("nav")));

    QScrollBar *bar = monograph->verticalScrollBar();
    // Scrolled to the bottom first, so that the move to the anchor shows up as a drop in the
    // value.
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    HtmlFrame *frame = view.Document()->frame(1);
    // Frame 1 holds mono.htm; setting its hash to top scrolls that frame's pane to the anchor.
    frame->setLocationHash(QStringLiteral("top"));
    const int atAnchor = bar->value(); // the anchor sits below the document margin
    EXPECT_LT(atAnchor, 10);

    // Filling after the hash was set keeps the pane at the anchor.
    bar->setValue(bar->maximum());
    // After this write, refresh applies the hash set earlier once more: the pane, scrolled to the
    // bottom again, returns to the anchor and shows the new name first.
    frame->Document()->setInnerHtml(QStringLiteral("txtGenericName"), QStringLiteral("Cefalexin"));
    view.refresh();
    EXPECT_EQ(bar->value(), atAnchor);
    EXPECT_TRUE(monograph->toPlainText().startsWith(QStringLiteral("Cefalexin")));
}

TEST_F(HtmlViewTest, CustomizerMakesItsSwitchesInOrderAndTurnsTheContextMenuOff)
{
    view.Navigate2(parentPage());
    EXPECT_EQ(view.pane(0)->contextMenuPolicy(), Qt::DefaultContextMenu);

    // The customizer records each switch as a call string; the expected list is the order it makes
    // them in, ending with its WebBrowser lookup.
    std::unique_ptr<BrowserCustomizer> customizer = CustomizeBrowserPane(&view);
    EXPECT_EQ(customizer->calls(),
              (QStringList{"EnableAccelerator(78, 17, False)", "EnableAccelerator(79, 17, False)",
                           "EnableAccelerator(116, False)", "EnableContextMenus(False)",
                           "EnableAllAccelerators(False)", "WebBrowser"}));
    // The switched-off accelerators read back as off, both with and without a second key.
    EXPECT_EQ(customizer->WebBrowser(), &view);
    EXPECT_FALSE(customizer->acceleratorEnabled(78, 17));
    EXPECT_FALSE(customizer->acceleratorEnabled(116, std::nullopt));
    // Every pane of the frameset loses its context menu, not only the first.
    for (int i = 0; i < view.paneCount(); ++i)
        EXPECT_EQ(view.pane(i)->contextMenuPolicy(), Qt::NoContextMenu);

    // The setting stays with the view: new pages, and a dropped customizer, keep it.
    customizer.reset();
    // The page navigated to after the reset still shows no context menu on its pane.
    view.Navigate2(QStringLiteral("about:blank"));
    EXPECT_EQ(view.pane(0)->contextMenuPolicy(), Qt::NoContextMenu);
}

}
