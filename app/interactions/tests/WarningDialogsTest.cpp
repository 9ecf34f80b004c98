// The warning dialogs on their own: their texts, what Continue, Cancel and closing answer the
// prescription writer, the help text, and where the extended window stands.
#include "Forms.h"
#include "IPrescriptionWriterAnswers.h"
#include "InteractionListItems.h"
#include "InteractionViewer.h"
#include "KorbaseTestEnvironment.h"
#include "ModalScript.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"
#include "WarningLists.h"
#include "frmInteractionWarning.h"
#include "frmInteractionWarningExt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The writer as the warning dialog answers it.
class FakeWriter : public QWidget, public IPrescriptionWriterAnswers {
public:
    // Keeps the last answer a dialog gave, so a test reads cancelSave or okCancel once the dialog
    // has closed.
    void setCancelSave(bool cancel) override { cancelSave = cancel; }
    void setOKCancel(const QString &answer) override { okCancel = answer; }
    bool cancelSave = false;
    QString okCancel;
};

class WarningDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both databases are built afresh from their schemas for each test; the Show All test
        // inserts its history row into the client one.
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QString());
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString());
        SettingsSetup().PrepareSettingsKey();
        // Loading the fake through Forms lets the dialogs find it as the loaded
        // IPrescriptionWriterAnswers, the way they answer the writer.
        writer = Forms::get<FakeWriter>();
    }
    void TearDown() override
    {
        // Unloads every form loaded during the test, then delivers the pending deferred deletes so
        // no window lives on into the next test.
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the dialog modally and lets `act` answer it; the dialog's result.
    static int answer(QDialog *dialog, const std::function<void()> &act)
    {
        // The zero timer is queued before exec and fires inside the dialog's own modal loop, so
        // `act` can click or close it there; with the dialog as context, the call is dropped if
        // the dialog is gone.
        QTimer::singleShot(0, dialog, act);
        return dialog->exec();
    }

    template <typename T>
    static T *child(QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value; the streamed name tells which child was not found.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    FakeWriter *writer = nullptr;
};

TEST_F(WarningDialogs, TheirFixedTexts)
{
    frmInteractionWarning warning;
    EXPECT_EQ(warning.windowTitle(), QStringLiteral("Interaction Warnings"));
    EXPECT_EQ(child<QLabel>(&warning, "Label3")->text(),
              QStringLiteral("The Interaction Warning System has found known interactions between the CURRENTLY "
                             "SELECTED DRUG and other drugs that have been previously prescribed to the selected patient:"));
    frmInteractionWarningExt extended;
    EXPECT_EQ(extended.windowTitle(), QStringLiteral("All Interaction Warnings (EXTENDED)"));
    EXPECT_EQ(child<QLabel>(&extended, "Label3")->text(),
              QStringLiteral("The EXTENDED Interaction Warning Viewer displays known interactions with and between ALL "
                             "other drugs previously prescribed to the selected patient and recorded in this database."));
    for (QWidget *window : {static_cast<QWidget *>(&warning), static_cast<QWidget *>(&extended)}) {
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), QStringLiteral("General Interactions"));
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), QStringLiteral("Drug to Specific Drug Interactions"));
        EXPECT_EQ(child<QLabel>(window, "Label16")->text(), QStringLiteral("Drug to Category Interactions"));
        for (const char *list : {"List1", "List2", "List3"})
            child<QListWidget>(window, list);
    }
    const std::pair<const char *, const char *> buttons[] = {
        {"cmdContinue", "Continue"}, {"cmdCancel", "Cancel"}, {"cmdShowAll", "Show All Interactions"}, {"cmdHelp", "?"}};
    for (const auto &[name, caption] : buttons)
        EXPECT_EQ(child<QPushButton>(&warning, name)->text(), QLatin1String(caption));
    EXPECT_EQ(child<QLabel>(&warning, "lblProgress")->text(), QString());
    EXPECT_EQ(child<QPushButton>(&extended, "cmdClose")->text(), QStringLiteral("Close"));
}

TEST_F(WarningDialogs, ContinueGoesOnAndCancelOrClosingAbandonsThePrescription)
{
    frmInteractionWarning warning;
    WarningLists lists;
    // The entry is padded and has a second line: 4 + 145 + 2 + 4 = 155 characters. The list must
    // show only "A: b", while entryText gives back all 155.
    lists.general = {QStringLiteral("A: b") + QString(145, QLatin1Char(' ')) + QStringLiteral("\r\nrest")};
    // A category entry is a text and a category ID; the ID 7 must travel with the list item and
    // come back from categoryID.
    lists.categories = {{QStringLiteral("[A] has a known interaction with the category [C]: d"), 7}};
    warning.fill(lists, 12, 3);
    EXPECT_EQ(warning.List1()->item(0)->text(), QStringLiteral("A: b"));
    EXPECT_EQ(InteractionListItems::entryText(warning.List1()->item(0)), lists.general[0]);
    EXPECT_EQ(InteractionListItems::categoryID(warning.List3()->item(0)), 7);

    // Continue accepts and leaves the save alone.
    EXPECT_EQ(answer(&warning, [&] { QTest::mouseClick(child<QPushButton>(&warning, "cmdContinue"), Qt::LeftButton); }),
              QDialog::Accepted);
    EXPECT_FALSE(writer->cancelSave);

    // These are the three ways out, and each must reject the dialog and cancel the save: the
    // Cancel button, the window's close box and the Esc key.
    const std::pair<const char *, std::function<void()>> cancels[] = {
        {"Cancel", [&] { QTest::mouseClick(child<QPushButton>(&warning, "cmdCancel"), Qt::LeftButton); }},
        {"close box", [&] { warning.close(); }},
        {"Esc", [&] { QTest::keyClick(&warning, Qt::Key_Escape); }},
    };
    for (const auto &[name, act] : cancels) {
        // Reset before each path, so a true left by the previous one cannot make this one pass.
        writer->cancelSave = false;
        EXPECT_EQ(answer(&warning, act), QDialog::Rejected) << name;
        EXPECT_TRUE(writer->cancelSave) << name;
    }
    // None of the answers may raise a message box.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(WarningDialogs, HelpSaysWhatShowAllDoes)
{
    frmInteractionWarning warning;
    QTest::mouseClick(child<QPushButton>(&warning, "cmdHelp"), Qt::LeftButton);
    // Help raises exactly one message box; its prompt, style and title are pinned as the dialog
    // sets them.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt,
              QStringLiteral("The 'Show All Interactions' button shows the interactions of all drugs ever prescribed\r\n"
                             "to the patient, whether or not they are related to the drug currently being prescribed."));
    EXPECT_EQ(messages.boxes()[0].style, 0);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
}

// A patient whose history holds no other drug: nothing to check, no window.
TEST_F(WarningDialogs, ShowAllWithNothingElseToCheckShowsNothing)
{
    // The only history row is patient 12 with drug 3, the very drug of the prescription filled
    // below, so Show All finds no other drug to check.
    runScript(env.programFile(QStringLiteral("qelclients.mdb")),
              QStringLiteral("INSERT INTO patientHistory (PatientId, DrugId, StartDate, EndDate) VALUES (12, 3, "
                             "'2026-01-01', '2026-01-05');"));
    frmInteractionWarning warning;
    warning.fill({}, 12, 3);
    QTest::mouseClick(child<QPushButton>(&warning, "cmdShowAll"), Qt::LeftButton);
    // No extended window is loaded, the progress line stays empty and no message reaches the user.
    EXPECT_FALSE(Forms::isLoaded<frmInteractionWarningExt>());
    EXPECT_EQ(child<QLabel>(&warning, "lblProgress")->text(), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(WarningDialogs, TheExtendedWindowStepsAsideWhenItShowsAndAfterEachViewerKeepingToTheScreen)
{
    frmInteractionWarningExt extended;
    extended.resize(200, 150);
    const QRect available = extended.screen()->availableGeometry();
    extended.show();
    // The frame centred on the available area is the reference. Showing puts the window one
    // 20-pixel step down and right of it, and each closeViewer adds one more step: (20, 20), then
    // (40, 40).
    QRect centred(QPoint(), extended.frameGeometry().size());
    centred.moveCenter(available.center());
    EXPECT_EQ(extended.frameGeometry().topLeft(), centred.topLeft() + QPoint(20, 20));
    extended.closeViewer();
    EXPECT_EQ(extended.frameGeometry().topLeft(), centred.topLeft() + QPoint(40, 40));
    // 200 more steps would put the window 40 + 200 × 20 = 4040 pixels off on each axis, so the
    // check proves the stepping keeps the frame inside the available area.
    for (int i = 0; i < 200; ++i)
        extended.closeViewer();
    EXPECT_TRUE(available.contains(extended.frameGeometry())) << available.width() << "x" << available.height();
}


// An entry of the extended window opens the entry viewer with the whole entry; once the
// viewer closes, the window has stepped on, and its list opens a viewer again.
TEST_F(WarningDialogs, TheExtendedWindowsEntriesOpenTheViewer)
{
    WarningLists lists;
    // The second line after the padding lets the viewer's text be told apart from the list's
    // shortened "A: b".
    const QString entry = QStringLiteral("A: b") + QString(145, QLatin1Char(' ')) + QStringLiteral("\r\nPrevious Prescriptions for A:\r\n");
    lists.general = {entry, QStringLiteral("C: d")};
    auto *extended = Forms::get<frmInteractionWarningExt>();
    extended->resize(200, 150);
    extended->fill(lists);
    // Scrolls the row into view first so its rectangle lies inside the viewport, then clicks the
    // rectangle's centre in viewport coordinates.
    const auto clickRow = [](QListWidget *list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    QPoint before;
    QString shown;
    ModalScript script;
    // The script answers each modal window as it opens, in order: the extended window, then the
    // viewer from row 0, then the viewer from row 1. The viewer steps run nested inside the first
    // step's clicks.
    script
        .then(QStringLiteral("frmInteractionWarningExt"),
              [&](QWidget *) {
                  before = extended->pos();
                  clickRow(extended->List1(), 0);
                  // By the time the click returns, the first viewer has opened and closed, and the
                  // window has stepped 20 pixels on.
                  EXPECT_EQ(extended->pos(), before + QPoint(20, 20));
                  EXPECT_FALSE(extended->ViewerOpen());
                  // A second click proves the list opens a viewer again; done then ends the
                  // extended window's exec.
                  clickRow(extended->List1(), 1);
                  extended->done(QDialog::Accepted);
              })
        .then(QStringLiteral("InteractionViewer"),
              [&](QWidget *viewer) {
                  EXPECT_TRUE(extended->ViewerOpen());
                  shown = viewer->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
                  viewer->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
              })
        .then(QStringLiteral("InteractionViewer"), [&](QWidget *viewer) {
            viewer->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
    script.run([&] { extended->exec(); });
    // The viewer shows the whole entry, second line included, not the list's shortened text.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("A: b"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Previous Prescriptions for A:")));
}

}
