/*
 * Checks the help commands of HTMLHelp and the ShowHelpTopic, ShowHelpContents and ShowHelpIndex
 * helpers against a recording engine that stores every request instead of opening a window. The
 * last test instead drives the real HelpWindowEngine with the help book the build ships. The
 * fixture's unique_ptr<HTMLHelp> starts empty and is passed to the helpers, which are expected to
 * fill it, since the tests then read help->CHMFile(). Message boxes are captured to assert which
 * prompts appear when a book is missing or has the wrong kind of name.
 */
#include "HTMLHelp.h"
#include "HelpEngine.h"
#include "HelpWindow.h"
#include "HelpWindowEngine.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "ShowHelpTopic.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Records the engine calls instead of opening help windows.
class RecordingHelpEngine : public HelpEngine {
public:
    // The arguments of one engine call, kept in call order.
    struct Call {
        QWidget *owner;
        QString file;
        HelpRequest request;
    };
    // m_installed holds a HelpEngine::Scope built from this recorder and lives exactly as long as
    // it.
    RecordingHelpEngine() : m_installed(this) {}
    void HtmlHelp(QWidget *owner, const QString &file, const HelpRequest &request) override
    {
        calls.append({owner, file, request});
    }
    QList<Call> calls;

private:
    HelpEngine::Scope m_installed;
};

const QString MissingFileText = QStringLiteral(
    "The file %1 does not exist.\nPlease make sure the correct path and file name have been specified.");

class HTMLHelpTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    // Declared before help, so the engine outlives the HTMLHelp object made during a test.
    RecordingHelpEngine engine;
    std::unique_ptr<HTMLHelp> help;

    QString book() const { return QDir(env.programDir()).filePath(QStringLiteral("dxo.chm")); }
    // Only the file's existence matters here; the content is arbitrary.
    void installBook() const
    {
        QFile file(book());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<helpbook/>");
    }
    // Every call from the helpers is expected on the book with the >Main window suffix and with no
    // owner. The index is asserted first so that a short call list fails cleanly instead of
    // reading out of range.
    void expectCall(int i, int command, const QString &topic = QString()) const
    {
        ASSERT_LT(i, engine.calls.size());
        EXPECT_EQ(engine.calls[i].file, book() + QStringLiteral(">Main"));
        EXPECT_EQ(engine.calls[i].request.command, command);
        EXPECT_EQ(engine.calls[i].request.topic, topic);
        EXPECT_EQ(engine.calls[i].owner, nullptr);
    }
};

TEST_F(HTMLHelpTest, EachHelpButtonShowsTheContentsThenItsTopic)
{
    installBook();
    const QString topics[] = {HelpTopics::PrescribeToPatient, HelpTopics::InteractionMatrix,
                              HelpTopics::DosageCalculator};
    for (const QString &topic : topics) {
        engine.calls.clear();
        ShowHelpTopic(help, topic);
        // Each button gives exactly two calls: the contents first, then the topic.
        ASSERT_EQ(engine.calls.size(), 2);
        expectCall(0, HelpCommand::DisplayToc);
        expectCall(1, HelpCommand::DisplayTopic, topic);
    }
    // The helper stores the full path of the book in the program folder.
    EXPECT_EQ(help->CHMFile(), book());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(HTMLHelpTest, TabHelpButtonsAndTheHelpMenu)
{
    installBook();
    // A tab without a topic of its own, before any other help: no topic at all.
    ShowHelpTopic(help, HelpTopics::forTabHelpButton(5));
    expectCall(1, HelpCommand::DisplayTopic, QString());

    const char *tabTopics[] = {"drug_search.htm", "drug_info_screen.htm", "comments.htm", "available_forms.htm",
                               "charts.htm"};
    // Tabs 0 to 4 map to their own pages in this order.
    for (int index = 0; index < 5; ++index) {
        engine.calls.clear();
        ShowHelpTopic(help, HelpTopics::forTabHelpButton(index));
        expectCall(1, HelpCommand::DisplayTopic, QString::fromLatin1(tabTopics[index]));
    }
    // After another tab's help the topic-less one shows that topic again; the menu sets none.
    engine.calls.clear();
    ShowHelpContents(help);
    ShowHelpIndex(help);
    ShowHelpTopic(help, HelpTopics::forTabHelpButton(5));
    // Four calls: contents, index, then tab 5's contents and topic. Tab 5 repeats charts.htm from
    // tab 4, the last tab shown, because the menu calls set no topic.
    ASSERT_EQ(engine.calls.size(), 4);
    expectCall(0, HelpCommand::DisplayToc);
    expectCall(1, HelpCommand::DisplayIndex);
    expectCall(3, HelpCommand::DisplayTopic, QStringLiteral("charts.htm"));
}

TEST_F(HTMLHelpTest, AMissingHelpFileIsReportedTwiceAndOpensNothing)
{
    ShowHelpTopic(help, HelpTopics::DosageCalculator);
    EXPECT_TRUE(engine.calls.isEmpty());
    // With no book present both calls are refused, each with the same prompt for the missing full
    // path.
    ASSERT_EQ(messages.boxes().size(), 2);
    for (const auto &box : messages.boxes()) {
        EXPECT_EQ(box.prompt, MissingFileText.arg(book()));
        EXPECT_EQ(box.style, 48);
        EXPECT_EQ(box.title, QStringLiteral("HTML Help Class"));
    }
    // A folder of that name is no help file either.
    QDir().mkpath(book());
    messages.clear();
    ShowHelpContents(help);
    // A folder at the book's path is refused too, here with a single prompt.
    EXPECT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST_F(HTMLHelpTest, FileNameChecksCompleteBareNamesAndWindowTypes)
{
    installBook();
    HTMLHelp object;
    object.setCHMFile(QStringLiteral("dxo.chm"));
    object.HHDisplayContents();
    // The bare name is completed with the program folder and kept in that form.
    EXPECT_EQ(object.CHMFile(), book()); // completed with the program folder and kept
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].file, book()); // no window type set

    // A window name of only spaces counts as none, so again no suffix is added.
    object.setHHWindow(QStringLiteral("   "));
    object.HHDisplayIndex();
    EXPECT_EQ(engine.calls.last().file, book());

    // An uppercase .CHM extension is accepted.
    QFile::copy(book(), QDir(env.programDir()).filePath(QStringLiteral("UPPER.CHM")));
    object.setCHMFile(QStringLiteral("UPPER.CHM"));
    object.HHDisplayContents();
    EXPECT_EQ(engine.calls.size(), 3);
    EXPECT_TRUE(messages.boxes().isEmpty());

    // Not a help book by its name: one message, and the existence test does not run.
    object.setCHMFile(QStringLiteral("X.htm"));
    object.HHDisplayTopicURL();
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("X.htm is not a valid HTML Help file."));
    EXPECT_EQ(messages.boxes()[0].style, 48);
    // The rejected name is left as given rather than completed.
    EXPECT_EQ(object.CHMFile(), QStringLiteral("X.htm"));
    EXPECT_EQ(engine.calls.size(), 3);
}

TEST_F(HTMLHelpTest, OwnerOnlyWhenShownOnTopAndTheOtherCommands)
{
    installBook();
    QWidget owner;
    HTMLHelp object;
    object.setCHMFile(book());
    object.setHHWindow(QStringLiteral("Main"));
    // The owner is passed only once show-on-top is set.
    object.HHDisplayContents(&owner);
    object.setHHShowOnTop(true);
    object.HHDisplayContents(&owner);
    ASSERT_EQ(engine.calls.size(), 2);
    EXPECT_EQ(engine.calls[0].owner, nullptr);
    EXPECT_EQ(engine.calls[1].owner, &owner);
    engine.calls.clear();

    object.setHHKeyword(QStringLiteral("dosage;weight"));
    object.setHHMsgText(QStringLiteral("Nothing found."));
    // Two calls: a topic call without the window type, then the lookup, which carries the window
    // name in lookupWindow instead.
    object.HHDisplayKeyword();
    ASSERT_EQ(engine.calls.size(), 2);
    EXPECT_EQ(engine.calls[0].file, book()); // the topic call goes without window type
    EXPECT_EQ(engine.calls[0].request.command, HelpCommand::DisplayTopic);
    EXPECT_EQ(engine.calls[1].request.command, HelpCommand::KeywordLookup);
    EXPECT_EQ(engine.calls[1].request.keywords, QStringLiteral("dosage;weight"));
    EXPECT_EQ(engine.calls[1].request.lookupWindow, QStringLiteral("Main"));
    EXPECT_EQ(engine.calls[1].request.messageText, QStringLiteral("Nothing found."));
    engine.calls.clear();

    object.setHHTopicID(7);
    object.HHDisplayTopicID();
    object.HHDisplaySearch();
    object.HHClose();
    ASSERT_EQ(engine.calls.size(), 3);
    EXPECT_EQ(engine.calls[0].request.command, HelpCommand::HelpContext);
    EXPECT_EQ(engine.calls[0].request.topicId, 7);
    EXPECT_EQ(engine.calls[1].request.query, QStringLiteral("library"));
    EXPECT_EQ(engine.calls[2].request.command, HelpCommand::CloseAll);
    // Index 1 gives Library.chm in the program folder, index 2 the bare Library.txt, and any other
    // index an empty string.
    EXPECT_EQ(object.HHSetHelpFile(1), QDir(env.programDir()).filePath(QStringLiteral("Library.chm")));
    EXPECT_EQ(object.HHSetHelpFile(2), QStringLiteral("Library.txt"));
    EXPECT_EQ(object.HHSetHelpFile(3), QString());
}

TEST_F(HTMLHelpTest, PopupsCarryTheirTextAndStyleAndResetItAfterwards)
{
    installBook();
    HTMLHelp object;
    object.setCHMFile(book());
    object.setHHPopupType(4);
    object.setHHPopupText(QStringLiteral("Weigh the animal first."));
    object.setHHPopupTextBold(true);
    object.setHHPopupTextItalic(true);
    object.setHHPopupTextColor(0x0000FF); // red as 0x00BBGGRR
    object.HHDisplayPopup();
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].request.popupText, QStringLiteral("Weigh the animal first."));
    // The font string lists face, size and character set, then the style words, each followed by a
    // space.
    EXPECT_EQ(engine.calls[0].request.popupFont, QStringLiteral("Arial, 10, ascii, Bold Italic "));
    EXPECT_EQ(engine.calls[0].request.popupTextColor, QColor(Qt::red));

    // Nothing was set again: the bold, italic and color settings were reset after the first popup.
    object.HHDisplayPopup();
    EXPECT_EQ(engine.calls[1].request.popupFont, QStringLiteral("Arial, 10, ascii, "));
    EXPECT_EQ(engine.calls[1].request.popupTextColor, QColor(Qt::black));

    object.setHHPopupType(1);
    object.setHHPopupFile(QStringLiteral("popups.htm"));
    // Popup type 1 with an .htm source is refused with a message and makes no engine call.
    object.HHDisplayPopup();
    EXPECT_EQ(engine.calls.size(), 2);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt,
              QStringLiteral("The file specified as the text popup source, 'popups.htm', is not a valid popup file."));
    object.setHHPopupFile(QStringLiteral("popups.txt"));
    object.setHHPopupID(3);
    object.HHDisplayPopup();
    ASSERT_EQ(engine.calls.size(), 3);
    // An accepted source is addressed inside the book as book::/file, together with the popup ID.
    EXPECT_EQ(engine.calls[2].request.popupSource, book() + QStringLiteral("::/popups.txt"));
    EXPECT_EQ(engine.calls[2].request.topicId, 3);
}

// With the real help window and the help book the build ships.
TEST(ShippedHelp, EveryTopicOfTheProgramOpensItsPage)
{
    ScopedTestEnvironment env;
    qputenv("DXO_HOME", QFile::encodeName(ScopedTestEnvironment::builtProgramDir()));
    RecordingMessageService messages;
    std::unique_ptr<HTMLHelp> help;

    QStringList topics{HelpTopics::PrescribeToPatient, HelpTopics::InteractionMatrix, HelpTopics::DosageCalculator};
    // Tabs 0 to 4 are the ones with topics of their own.
    for (int i = 0; i < 5; ++i)
        topics.append(*HelpTopics::forTabHelpButton(i));
    HelpWindowEngine &engine = HelpWindowEngine::instance();
    for (const QString &topic : topics) {
        ShowHelpTopic(help, topic);
        // The window is looked up by the book the helper stored and by the program's window name.
        HelpWindow *window = engine.window(help->CHMFile(), HelpTopics::Window);
        ASSERT_NE(window, nullptr) << qPrintable(topic);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QFileInfo(window->currentPage()).fileName(), topic);
        EXPECT_FALSE(window->pageText().contains(QStringLiteral("Topic not found")));
        EXPECT_EQ(window->currentTab(), 0);
    }
    ShowHelpIndex(help);
    // The index switches the same window to tab 1; topic calls leave it on tab 0.
    EXPECT_EQ(engine.window(help->CHMFile(), HelpTopics::Window)->currentTab(), 1);
    EXPECT_TRUE(messages.boxes().isEmpty());
    // Closes the real windows so that none outlast the test.
    engine.closeAll();
}

}
