/*
 * Drives each reminder dialog through real button clicks, key presses and the close box while it
 * is shown modally. It checks the answer the dialog hands back, the settings flag it writes and
 * the hint message box it raises. A table of reminders gives each dialog's factory, its flag name,
 * whether it has a Cancel button and the hint expected for each button. The first two tests loop
 * over that table with a fresh settings environment for each dialog. askWith queues the answering
 * action before calling ask(), and tickAndClick sets the "don't display" box before pressing a
 * button, so the flag written follows the box. A last test follows one flag from the reminder into
 * the preferences dialog and back.
 */
#include "ScopedTestEnvironment.h"
#include "StartupTestSupport.h"
#include "frmAppSettings.h"
#include "frmCancelShowDrug.h"
#include "frmNoInteractions.h"
#include "frmPrintNoSave.h"
#include "frmViewComments.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace StartupTest;
using Answer = ReminderDialog::Answer;

namespace {

// Shared first line of every hint; each expected prompt is this text followed by the quoted
// preference label, and the doubled backslash yields a single backslash in the message.
const QString kHintStart =
    QStringLiteral("To begin showing this message again, go to Options\\App Settings and click the check box marked\n");

// One row of the table: name labels the trace, make builds a new dialog that the test then owns,
// flag is the settings value the dialog writes, offersCancel tells whether a cmdCancel button
// exists, and cancelHint stays empty where it does not.
struct Reminder {
    const char *name;
    std::function<ReminderDialog *()> make;
    const char *flag;
    bool offersCancel;
    QString okHint;
    QString cancelHint;
};

// Builds a new list on every call, so each test's loop gets its own factories and strings.
QList<Reminder> reminders()
{
    const QString comments = QStringLiteral("'If comments exist for the drug I have selected, ALWAYS show me a reminder to view them.'");
    const QString noSave = QStringLiteral("'If I request to print a prescription without saving, ALWAYS remind me that a record will not exist.'");
    const QString none = QStringLiteral("'Show a message when the Interaction Warning System doesn't find any interactions with the drug being prescribed.'");
    const QString showDrug = QStringLiteral("'If I request to show drug information from within the Drug Interaction System, ALWAYS remind me that my windows will close.'");
    const QString showDrugOK = QStringLiteral("'If I request to show druginformation from within the Drug Interaction System, ALWAYS remind me that my windows will close.'");
    return {
        {"frmViewComments", [] { return new frmViewComments; }, "ShowCommentsReminder", false, kHintStart + comments, {}},
        {"frmNoInteractions", [] { return new frmNoInteractions; }, "NoInteractionsNotice", false, kHintStart + none, {}},
        {"frmPrintNoSave", [] { return new frmPrintNoSave; }, "ShowPrintNoSaveReminder", true, kHintStart + noSave,
         kHintStart + noSave},
        {"frmCancelShowDrug", [] { return new frmCancelShowDrug; }, "ShowCancelShowDrug", true, kHintStart + showDrugOK,
         kHintStart + showDrug},
    };
}

// Shows the reminder modally, lets `act` answer it, and gives the answer.
Answer askWith(ReminderDialog &dialog, const std::function<void()> &act)
{
    // ask() is the modal call that yields the answer, so the action has to be queued before it
    // runs; queued afterwards, nothing would be there to answer the dialog.
    whenModal(act);
    return dialog.ask();
}

void tickAndClick(ReminderDialog &dialog, bool tick, const char *buttonName)
{
    // The box is set before the click, so the button's handler sees the wanted state when it
    // decides whether to turn the flag off.
    dialog.findChild<QCheckBox *>(QStringLiteral("chkDontDisplay"))->setChecked(tick);
    dialog.findChild<QPushButton *>(QLatin1String(buttonName))->click();
}

}

TEST(ReminderDialog, EachReminderWritesItsFlagAndHandsBackItsAnswer)
{
    for (const Reminder &reminder : reminders()) {
        SCOPED_TRACE(reminder.name);
        // A new environment and user key for each dialog, so every flag starts at its default and
        // boxes from one dialog cannot be counted for the next.
        ScopedTestEnvironment env;
        freshUserKey();
        std::unique_ptr<ReminderDialog> dialog(reminder.make());
        // Records each message box raised while this dialog is watched, including whether the
        // dialog was still visible at that moment.
        WatchingMessageService messages(dialog.get());
        const QString flag = QLatin1String(reminder.flag);

        // Box ticked, OK: off, answer OK, and the hint once the dialog has gone.
        EXPECT_EQ(askWith(*dialog, [&] { tickAndClick(*dialog, true, "cmdOK"); }), Answer::OK);
        EXPECT_EQ(userText(flag), QStringLiteral("False"));
        ASSERT_EQ(messages.boxes().size(), 1);
        EXPECT_EQ(messages.boxes()[0].prompt, reminder.okHint);
        EXPECT_EQ(messages.boxes()[0].style, 64);
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
        // The hint must appear only after the dialog has been hidden, not over it.
        EXPECT_FALSE(messages.boxes()[0].watchedVisible);

        // Box clear, OK: written "True" again, no hint; the box starts clear at each showing.
        EXPECT_EQ(askWith(*dialog,
                          [&] {
                              EXPECT_FALSE(dialog->findChild<QCheckBox *>(QStringLiteral("chkDontDisplay"))->isChecked());
                              tickAndClick(*dialog, false, "cmdOK");
                          }),
                  Answer::OK);
        EXPECT_EQ(userText(flag), QStringLiteral("True"));
        // Still one box in total: a clear box on OK writes the flag back on without raising any
        // hint.
        EXPECT_EQ(messages.boxes().size(), 1);
        EXPECT_EQ(ReminderDialog::answerText(dialog->answer()), QStringLiteral("OK"));

        // Dialogs without Cancel must really lack the button, and their Cancel checks are skipped.
        if (!reminder.offersCancel) {
            EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")), nullptr);
            continue;
        }
        // Box ticked, Cancel: off as well, answer Cancel, the Cancel button's hint.
        EXPECT_EQ(askWith(*dialog, [&] { tickAndClick(*dialog, true, "cmdCancel"); }), Answer::Cancel);
        EXPECT_EQ(userText(flag), QStringLiteral("False"));
        // The same watcher has run through the whole loop, so the Cancel hint is the second box
        // recorded.
        ASSERT_EQ(messages.boxes().size(), 2);
        EXPECT_EQ(messages.boxes()[1].prompt, reminder.cancelHint);
        EXPECT_EQ(ReminderDialog::answerText(dialog->answer()), QStringLiteral("Cancel"));
    }
}

// An opener that read a stale "OK" after the close box went ahead (printed without saving,
// closed the interaction windows) although the user had backed out.
TEST(ReminderDialog, CloseBoxAnswersClosedNeverAnEarlierOK)
{
    for (const Reminder &reminder : reminders()) {
        SCOPED_TRACE(reminder.name);
        ScopedTestEnvironment env;
        freshUserKey();
        std::unique_ptr<ReminderDialog> dialog(reminder.make());
        WatchingMessageService messages(dialog.get());
        // A first OK leaves answer() holding OK, the earlier value the close box has to replace.
        ASSERT_EQ(askWith(*dialog, [&] { tickAndClick(*dialog, false, "cmdOK"); }), Answer::OK);
        // The flag is set on again so that any write made by closing would show as a change from
        // the text recorded here.
        Settings::WriteSettingFlag(QLatin1String(reminder.flag), true);
        const QString before = userText(QLatin1String(reminder.flag));

        EXPECT_EQ(askWith(*dialog,
                          [&] {
                              dialog->findChild<QCheckBox *>(QStringLiteral("chkDontDisplay"))->setChecked(true);
                              // Closing with the box ticked checks that the close box neither
                              // turns the flag off nor raises the hint.
                              dialog->close();
                          }),
                  Answer::Closed);
        // A Closed answer has no text, unlike OK and Cancel.
        EXPECT_EQ(ReminderDialog::answerText(dialog->answer()), QString());
        EXPECT_EQ(userText(QLatin1String(reminder.flag)), before);
        EXPECT_TRUE(messages.boxes().isEmpty());
    }
}

TEST(ReminderDialog, EnterIsOKAndEscIsCancelOnlyWhereThereIsCancel)
{
    ScopedTestEnvironment env;
    freshUserKey();
    WatchingMessageService messages;

    frmViewComments comments;
    EXPECT_EQ(askWith(comments,
                      [&] {
                          press(&comments, Qt::Key_Escape); // no Cancel: nothing happens
                          EXPECT_TRUE(comments.isVisible());
                          press(&comments, Qt::Key_Return, QStringLiteral("\r"));
                      }),
              Answer::OK);

    frmPrintNoSave noSave;
    EXPECT_EQ(askWith(noSave, [&] { press(&noSave, Qt::Key_Escape); }), Answer::Cancel);
    EXPECT_EQ(askWith(noSave, [&] { press(&noSave, Qt::Key_Return, QStringLiteral("\r")); }), Answer::OK);
    // Neither dialog raised a hint, because neither showing ticked the box.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST(ReminderDialog, CommentsReminderTextsAndTheRoundTripThroughPreferences)
{
    ScopedTestEnvironment env;
    freshUserKey();
    WatchingMessageService messages;
    frmViewComments comments;
    EXPECT_EQ(comments.windowTitle(), QStringLiteral("Comments Exist"));
    EXPECT_EQ(comments.findChild<QCheckBox *>(QStringLiteral("chkDontDisplay"))->text(),
              QStringLiteral("Stop showing this message."));
    askWith(comments, [&] {
        // The label is checked inside the action, while the dialog is being shown modally.
        EXPECT_EQ(comments.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Comments exist for this drug.\nThey may contain crucial information.\n"
                                 "Please be sure to check them via the 'Comments' tab."));
        tickAndClick(comments, true, "cmdOK");
    });
    // Ticking the box and pressing OK on this reminder turned ShowCommentsReminder off.
    EXPECT_FALSE(Settings::ReadSettingFlag(QStringLiteral("ShowCommentsReminder")));

    frmAppSettings preferences;
    preferences.show();
    auto *box = preferences.findChild<QCheckBox *>(QStringLiteral("chkCommentReminder"));
    // The preferences dialog shows that stored off state in its comment-reminder box, and ticking
    // it and pressing OK writes the flag on again.
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    preferences.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_TRUE(Settings::ReadSettingFlag(QStringLiteral("ShowCommentsReminder")));
}
