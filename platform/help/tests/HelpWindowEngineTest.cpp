/*
 * Tests the help engine against a small book written into a fresh temporary folder for each test.
 * The book has one window type, a two-level contents tree, three index keywords, one alias, two
 * pages, a popup file, and a page outside the pages folder. Requests go through the shared
 * engine's HtmlHelp, and widgets are found by their object names. TearDown closes every window
 * because the engine singleton outlives each test. The last test checks that HelpEngine::Scope
 * restores the engine it replaced.
 */
#include "DxoError.h"
#include "HelpManifest.h"
#include "HelpWindow.h"
#include "HelpWindowEngine.h"
#include "RecordingMessageService.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &content)
{
    // Creates the parent folders first. ASSERT_TRUE only returns from this void helper, so a
    // failed open ends the write and not the test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class HelpWindowEngineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString book;
    // The singleton keeps its windows between tests, which is why TearDown closes them all.
    HelpWindowEngine &engine = HelpWindowEngine::instance();

    void SetUp() override
    {
        book = dir.filePath(QStringLiteral("dxo.chm"));
        // Index keywords are in list order "brand name", "dosage", "weight"; type-ahead and the
        // count of 3 depend on that.
        write(book, "<helpbook title=\"Test Help\" pages=\"help\">"
                    "<window name=\"Main\" title=\"Test Help Window\" home=\"home.htm\" width=\"700\" height=\"500\"/>"
                    "<contents><topic title=\"Home\" page=\"home.htm\"/>"
                    "<book title=\"Tools\"><topic title=\"Dosage\" page=\"dosage.htm\"/></book></contents>"
                    "<index><keyword text=\"brand name\" page=\"home.htm\"/>"
                    "<keyword text=\"dosage\" page=\"dosage.htm\"/><keyword text=\"weight\" page=\"dosage.htm\"/></index>"
                    "<aliases><alias id=\"7\" page=\"dosage.htm\"/></aliases></helpbook>");
        // Three links: one to a page of the book, one escaping the pages folder, and one web
        // address.
        write(dir.filePath(QStringLiteral("help/home.htm")),
              "<html><body>Home page text <a href=\"dosage.htm\">dose</a> <a href=\"../secret.htm\">out</a>"
              " <a href=\"http://example.com/\">web</a></body></html>");
        write(dir.filePath(QStringLiteral("help/dosage.htm")), "<html><body>Dosage page text</body></html>");
        write(dir.filePath(QStringLiteral("help/popups.txt")), ".topic 1\nFirst popup\n.topic 2\nSecond popup\n");
        // secret.htm lies beside the book, outside help/, so its text must never appear in a
        // window.
        write(dir.filePath(QStringLiteral("secret.htm")), "<html><body>outside the book</body></html>");
    }
    void TearDown() override { engine.closeAll(); }

    HelpWindow *send(int command, const QString &topic = QString(), const QString &windowType = QStringLiteral("Main"))
    {
        HelpRequest request;
        request.command = command;
        request.topic = topic;
        engine.HtmlHelp(nullptr, book + QLatin1Char('>') + windowType, request);
        // The window is always read back under "Main", because other spellings and blank types
        // resolve to it.
        return engine.window(book, QStringLiteral("Main"));
    }
};

TEST_F(HelpWindowEngineTest, ManifestReadsWindowsContentsIndexAndKeepsPagesInsideTheBook)
{
    const HelpManifest manifest = HelpManifest::load(book);
    EXPECT_EQ(manifest.window(QStringLiteral("main")).title, QStringLiteral("Test Help Window"));
    EXPECT_EQ(manifest.window(QStringLiteral("unknown")).name, QStringLiteral("Main"));
    ASSERT_EQ(manifest.contents().size(), 2);
    EXPECT_EQ(manifest.contents()[1].children.at(0).page, QStringLiteral("dosage.htm"));
    EXPECT_EQ(manifest.index().size(), 3);
    EXPECT_EQ(manifest.pageForTopicId(7), QStringLiteral("dosage.htm"));

    EXPECT_EQ(manifest.pageFile(QStringLiteral("dosage.htm#part")), dir.filePath(QStringLiteral("help/dosage.htm")));
    // Covers an escaping path, an absolute path, a file URL, a web URL, a missing page and an
    // empty name.
    for (const char *outside : {"../secret.htm", "/etc/passwd", "file:///etc/passwd", "http://example.com/x.htm",
                                "missing.htm", ""})
        EXPECT_TRUE(manifest.pageFile(QString::fromLatin1(outside)).isEmpty()) << outside;

    write(dir.filePath(QStringLiteral("broken.chm")), "<notahelpbook/>");
    EXPECT_THROW(HelpManifest::load(dir.filePath(QStringLiteral("broken.chm"))), DxoError);
    EXPECT_THROW(HelpManifest::load(dir.filePath(QStringLiteral("none.chm"))), DxoError);
}

TEST_F(HelpWindowEngineTest, TopicContentsAndIndexOpenOneReusedWindow)
{
    HelpWindow *window = send(HelpCommand::DisplayToc);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Test Help Window"));
    EXPECT_EQ(window->currentTab(), 0);
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Home page text")));

    // Displaying a topic reuses the window and moves the contents selection to "Dosage" through
    // sourceChanged.
    EXPECT_EQ(send(HelpCommand::DisplayTopic, QStringLiteral("dosage.htm")), window);
    EXPECT_EQ(window->currentPage(), dir.filePath(QStringLiteral("help/dosage.htm")));
    EXPECT_EQ(window->findChild<QTreeWidget *>(QStringLiteral("tvContents"))->currentItem()->text(0),
              QStringLiteral("Dosage"));

    EXPECT_EQ(send(HelpCommand::DisplayIndex), window);
    EXPECT_EQ(window->currentTab(), 1);
    EXPECT_EQ(window->findChild<QListWidget *>(QStringLiteral("lstIndex"))->count(), 3);

    // The window type is matched without case; a blank one finds the book's first.
    EXPECT_EQ(send(HelpCommand::DisplayTopic, QString(), QStringLiteral("MAIN")), window);
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Home page text")));

    send(HelpCommand::DisplayTopic, QStringLiteral("nothere.htm"));
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Topic not found")));
    // A page name that leaves the pages folder must show the not-found page, not the outside page.
    send(HelpCommand::DisplayTopic, QStringLiteral("../secret.htm"));
    EXPECT_FALSE(window->pageText().contains(QStringLiteral("outside the book")));
}

TEST_F(HelpWindowEngineTest, IndexTypeAheadAndLinksStayWithinTheBook)
{
    HelpWindow *window = send(HelpCommand::DisplayIndex);
    auto *keyword = window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
    auto *index = window->findChild<QListWidget *>(QStringLiteral("lstIndex"));
    // Typing emits textEdited, so "we" selects "weight"; Return then opens its page.
    QTest::keyClicks(keyword, QStringLiteral("we"));
    EXPECT_EQ(index->currentItem()->text(), QStringLiteral("weight"));
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Dosage page text")));

    send(HelpCommand::DisplayTopic, QStringLiteral("home.htm"));
    auto *page = window->findChild<QTextBrowser *>(QStringLiteral("HelpPage"));
    // Emitting anchorClicked calls followLink directly. The escaping and web links leave home.htm
    // shown, and the in-book link loads dosage.htm.
    Q_EMIT page->anchorClicked(QUrl(QStringLiteral("../secret.htm")));
    Q_EMIT page->anchorClicked(QUrl(QStringLiteral("http://example.com/")));
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Home page text")));
    Q_EMIT page->anchorClicked(QUrl(QStringLiteral("dosage.htm")));
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Dosage page text")));
}

TEST_F(HelpWindowEngineTest, LookupsTopicNumbersPopupsAndClosing)
{
    // messages.boxes() records each message box that MsgBox shows, so the no-match case can be
    // checked.
    RecordingMessageService messages;
    HelpRequest lookup;
    lookup.command = HelpCommand::KeywordLookup;
    lookup.keywords = QStringLiteral("nothing;WEIGHT");
    engine.HtmlHelp(nullptr, book, lookup);
    HelpWindow *window = engine.window(book, QStringLiteral("Main"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Dosage page text")));

    lookup.keywords = QStringLiteral("nothing");
    lookup.messageText = QStringLiteral("No topic.");
    lookup.messageTitle = QStringLiteral("Help");
    engine.HtmlHelp(nullptr, book, lookup);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("No topic."));

    HelpRequest context;
    context.command = HelpCommand::HelpContext;
    context.topicId = 7;
    send(HelpCommand::DisplayTopic, QStringLiteral("home.htm"));
    // Alias 7 maps to dosage.htm, so the page changes away from home.htm.
    engine.HtmlHelp(nullptr, book, context);
    EXPECT_TRUE(window->pageText().contains(QStringLiteral("Dosage page text")));

    EXPECT_EQ(HelpWindowEngine::popupTopicText(dir.filePath(QStringLiteral("help/popups.txt")), 2),
              QStringLiteral("Second popup"));
    EXPECT_TRUE(HelpWindowEngine::popupTopicText(dir.filePath(QStringLiteral("help/popups.txt")), 3).isEmpty());

    HelpRequest close;
    close.command = HelpCommand::CloseAll;
    // CloseAll never loads a book, so an empty file string is enough.
    engine.HtmlHelp(nullptr, QString(), close);
    EXPECT_EQ(engine.window(book, QStringLiteral("Main")), nullptr);

    // A book that cannot be read shows nothing and raises nothing.
    EXPECT_NO_THROW(engine.HtmlHelp(nullptr, dir.filePath(QStringLiteral("none.chm>Main")), HelpRequest{}));
    EXPECT_EQ(engine.window(dir.filePath(QStringLiteral("none.chm")), QStringLiteral("Main")), nullptr);
}

}

namespace {

// Opens nothing.
class SilentEngine : public HelpEngine {
public:
    // Ignores every request, so only the engine identity is tested.
    void HtmlHelp(QWidget *, const QString &, const HelpRequest &) override {}
};

TEST(HelpEngine, ScopesPutBackTheEngineTheyReplaced)
{
    // With no scope active, current() is the window engine singleton.
    EXPECT_EQ(&HelpEngine::current(), &HelpWindowEngine::instance());
    SilentEngine outer, inner;
    {
        HelpEngine::Scope outerScope(&outer);
        {
            HelpEngine::Scope innerScope(&inner);
            EXPECT_EQ(&HelpEngine::current(), &inner);
        }
        EXPECT_EQ(&HelpEngine::current(), &outer);
    }
    EXPECT_EQ(&HelpEngine::current(), &HelpWindowEngine::instance());
}

}
