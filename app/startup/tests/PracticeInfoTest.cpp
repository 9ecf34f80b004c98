/*
 * Tests the practice-information dialog against a settings store kept in a hive file. Before each
 * test the fixture writes "old i" for each practice value, so a box's loaded text shows which
 * value it came from. kBoxes is paired by index with SettingsDefaults::practiceValueNames(), and
 * the checks depend on that pairing. Cancel paths are proved by comparing the hive file's raw
 * bytes before and after. The tests also cover the first-run question, Enter moving between boxes,
 * a missing stored value and a very long paste.
 */
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "SettingsDefaults.h"
#include "StartupTestSupport.h"
#include "frmPracticeInfo.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace StartupTest;

namespace {

// Order matters: box i shows and writes value i. Index 7 is the fax box, whose value is named
// "Fax", and index 10 is the e-mail box, which loads "old 10".
const char *const kBoxes[] = {"txtPracticeName", "txtAddr1", "txtAddr2", "txtCity",   "txtState", "txtZIP",
                              "txtPhone",        "txtFax",   "txtEmergency", "txtURL", "txtEmail"};
// The exact prompt shown when cancel or Esc is used on a first run.
const QString kQuestion = QStringLiteral("If you do not fill out this form, your practice info will not be printed "
                                         "on the forms you make. Do you want to go back and fill it out?");

// Records a failure naming the box when it is absent and returns whatever was found.
QLineEdit *box(QWidget &dialog, const char *name)
{
    auto *found = dialog.findChild<QLineEdit *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Raw bytes of the current-user hive file, or empty when it cannot be opened. Equal snapshots show
// that nothing was written.
QByteArray userHive()
{
    QFile file(RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PracticeInfo : public ::testing::Test {
protected:
    // The fixture's members, including the environment, are built before SetUp, so these writes
    // land in the test store. Value i gets "old i", for example "old 10" for the eleventh.
    void SetUp() override
    {
        freshUserKey();
        const QList<QString> &names = SettingsDefaults::practiceValueNames();
        for (int i = 0; i < names.size(); ++i)
            Settings::OpenSettingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(names.at(i), QStringLiteral("old %1").arg(i));
    }

    // env is declared first, so it is built before and destroyed after the recorder.
    ScopedTestEnvironment env;
    RecordingMessageService messages;
};

}

TEST_F(PracticeInfo, LoadShowsTheStoredTextsAndOKWritesAllElevenAsTyped)
{
    frmPracticeInfo dialog;
    dialog.show();
    const QList<QString> &names = SettingsDefaults::practiceValueNames();
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(box(dialog, kBoxes[i])->text(), QStringLiteral("old %1").arg(i));

    for (int i = 0; i < names.size(); ++i)
        box(dialog, kBoxes[i])->setText(QStringLiteral(" new %1 ").arg(i));
    box(dialog, "txtFax")->clear();
    button(dialog, "cmdOK")->click();

    EXPECT_FALSE(dialog.isVisible());
    for (int i = 0; i < names.size(); ++i) {
        // The cleared fax box is stored as an empty text, not left at "old 7".
        const QString expected = names.at(i) == QLatin1String("Fax") ? QString() : QStringLiteral(" new %1 ").arg(i);
        EXPECT_EQ(practiceText(names.at(i)), expected) << names.at(i).toStdString();
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PracticeInfo, CancelEscAndCloseBoxWriteNothing)
{
    const QByteArray before = userHive();
    frmPracticeInfo dialog;
    // One dialog is reused for all three ways of closing. Each showing edits the name and then
    // leaves without OK.
    for (const char *way : {"cancel", "esc", "close"}) {
        SCOPED_TRACE(way);
        dialog.show();
        box(dialog, "txtPracticeName")->setText(QStringLiteral("Changed"));
        if (QLatin1String(way) == QLatin1String("cancel"))
            button(dialog, "cmdCancel")->click();
        else if (QLatin1String(way) == QLatin1String("esc"))
            press(box(dialog, "txtPracticeName"), Qt::Key_Escape);
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(userHive(), before);
    EXPECT_TRUE(messages.boxes().isEmpty()); // not a first run: no question

    // Edits of a cancelled showing do not come back at the next one.
    dialog.show();
    // Showing the dialog reloads from the store, so the "Changed" text of the cancelled showing is
    // gone.
    EXPECT_EQ(box(dialog, "txtPracticeName")->text(), QStringLiteral("old 0"));
}

TEST_F(PracticeInfo, FirstRunCancelAsksAndYesKeepsTheDialogOpen)
{
    const QByteArray before = userHive();
    frmPracticeInfo dialog;
    // With FirstRun set, cancel and Esc ask kQuestion. Yes keeps the dialog open with its edits,
    // and No closes it without saving.
    dialog.setFirstRun(true);
    dialog.show();
    box(dialog, "txtCity")->setText(QStringLiteral("Springfield"));

    messages.answerNext(MsgResult::Yes);
    button(dialog, "cmdCancel")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box(dialog, "txtCity")->text(), QStringLiteral("Springfield"));

    messages.answerNext(MsgResult::Yes);
    press(box(dialog, "txtCity"), Qt::Key_Escape); // Esc asks the same
    EXPECT_TRUE(dialog.isVisible());

    messages.answerNext(MsgResult::No);
    button(dialog, "cmdCancel")->click();
    EXPECT_FALSE(dialog.isVisible());

    // Three questions were asked (Yes, Yes, No), each with style 68 and the program's caption as
    // title.
    ASSERT_EQ(messages.boxes().size(), 3);
    for (const RecordingMessageService::Box &asked : messages.boxes()) {
        EXPECT_EQ(asked.prompt, kQuestion);
        EXPECT_EQ(asked.style, 68);
        EXPECT_EQ(asked.title, QStringLiteral("DXO"));
    }
    // Even after the No answer the hive bytes are unchanged, so leaving on a first run stores
    // nothing.
    EXPECT_EQ(userHive(), before);

    // The close box never asks, first run or not; FirstRun stays set for later showings.
    dialog.show();
    // The close box closes without a question, and the FirstRun flag stays set for later showings.
    dialog.close();
    EXPECT_EQ(messages.boxes().size(), 3);
    EXPECT_TRUE(dialog.FirstRun());
}

TEST_F(PracticeInfo, EnterMovesToTheNextControlAndFinallyPressesOK)
{
    frmPracticeInfo dialog;
    // The window must be active for focus changes to register, since focusWidget is read after
    // each Enter.
    ASSERT_TRUE(showActive(&dialog));
    const struct {
        const char *from;
        const char *to;
    } moves[] = {{"txtPracticeName", "txtAddr1"}, {"txtZIP", "txtPhone"}, {"txtEmail", "cmdOK"}};
    for (const auto &move : moves) {
        SCOPED_TRACE(move.from);
        QLineEdit *from = box(dialog, move.from);
        from->setFocus();
        const QString before = from->text();
        press(from, Qt::Key_Return, QStringLiteral("\r"));
        QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QLatin1String(move.to));
        // Enter is consumed for navigation: the box's text is unchanged and the dialog stays open.
        EXPECT_EQ(from->text(), before);
        EXPECT_TRUE(dialog.isVisible());
    }
    box(dialog, "txtEmail")->setText(QStringLiteral("desk@example.org"));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // After the last move, focus sits on OK, so this Enter presses it. The dialog closes and
    // stores the e-mail text.
    press(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(practiceText(QStringLiteral("Email")), QStringLiteral("desk@example.org"));
}

// A value gone from the store used to stop Load (later boxes kept an earlier showing's text)
// and OK (values after it never written). Now the rest load, the error shows once, and OK
// writes all eleven.
TEST_F(PracticeInfo, AMissingValueIsReportedOnceAndOKStillWritesAllEleven)
{
    // The City value is removed before the dialog is built, so the next load finds it missing.
    Settings::OpenSettingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Remove(QStringLiteral("City"));
    frmPracticeInfo dialog;
    dialog.show();
    // Exactly one error box appears. City loads empty while later boxes, up to the e-mail box,
    // still get their stored texts.
    EXPECT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(box(dialog, "txtCity")->text(), QString());
    EXPECT_EQ(box(dialog, "txtEmail")->text(), QStringLiteral("old 10"));

    box(dialog, "txtCity")->setText(QStringLiteral("Springfield"));
    button(dialog, "cmdOK")->click();
    EXPECT_FALSE(dialog.isVisible());
    // OK writes City back, keeps the other values and shows no second box.
    EXPECT_EQ(practiceText(QStringLiteral("City")), QStringLiteral("Springfield"));
    EXPECT_EQ(practiceText(QStringLiteral("Email")), QStringLiteral("old 10"));
    EXPECT_EQ(messages.boxes().size(), 1);
}

TEST_F(PracticeInfo, AHundredThousandCharacterPasteIsStoredWholeAndWithoutControlCharacters)
{
    // whole is 100000 characters. pasted puts a NUL and an ESC at the midpoint, making 100002. The
    // stored text must equal whole, so both control characters are dropped and no length limit
    // cuts it.
    const QString whole = QString(50000, QLatin1Char('a')) + QString(50000, QLatin1Char('z'));
    const QString pasted = whole.left(50000) + QChar(0) + QChar(0x1B) + whole.mid(50000);
    frmPracticeInfo dialog;
    dialog.show();
    for (const char *name : {"txtPracticeName", "txtEmail"}) {
        QLineEdit *edit = box(dialog, name);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        edit->paste();
    }
    button(dialog, "cmdOK")->click();
    EXPECT_EQ(practiceText(QStringLiteral("Name")), whole);
    EXPECT_EQ(practiceText(QStringLiteral("Email")), whole);

    dialog.show();
    // The next showing loads the whole 100000-character text back into the box.
    EXPECT_EQ(box(dialog, "txtPracticeName")->text(), whole);
    EXPECT_TRUE(messages.boxes().isEmpty());
}
