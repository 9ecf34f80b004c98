/*
 * Checks the application-settings dialog, which links five check boxes to five flag values stored
 * directly in the settings key. On load a box is ticked only when its flag holds exactly "True",
 * and OK writes "True" or "False" back for every box. Cancel is proved by comparing the hive
 * file's bytes, and the last test checks which group box holds each check box and its caption.
 */
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "StartupTestSupport.h"
#include "frmAppSettings.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace StartupTest;

namespace {

// Each row pairs a box's object name with the name of the value it loads from and saves to.
const struct {
    const char *box;
    const char *flag;
} kPreferences[] = {
    {"chkDefaultPrinter", "UseDefaultPrinter"},
    {"chkCommentReminder", "ShowCommentsReminder"},
    {"chkPrescriptionReminder", "ShowPrintNoSaveReminder"},
    {"chkShowCancelShowDrug", "ShowCancelShowDrug"},
    {"chkNoInteractionsNotice", "NoInteractionsNotice"},
};

QCheckBox *check(QWidget &dialog, const char *name)
{
    auto *found = dialog.findChild<QCheckBox *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Writes directly into the settings key's own values, not into a subkey.
void store(const char *flag, const QString &text)
{
    Settings::OpenSettingsKey().Values().Add(QLatin1String(flag), text);
}

}

TEST(Preferences, ABoxIsTickedExactlyWhenItsFlagReadsTrueAndOKWritesTrueOrFalse)
{
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    freshUserKey();
    // Each stored text in turn on every flag; only "True" ticks.
    const struct {
        QString stored;
        bool ticked;
    } cases[] = {{QStringLiteral("True"), true},  {QStringLiteral("true"), false}, {QStringLiteral("TRUE"), false},
                 {QStringLiteral(""), false},     {QStringLiteral("False"), false}, {QStringLiteral("yes"), false}};
    frmAppSettings dialog;
    // One dialog is reused. Each case overwrites every flag before showing, so the load sees only
    // this case's text, whatever the previous OK wrote.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        for (const auto &preference : kPreferences)
            store(preference.flag, c.stored);
        dialog.show();
        for (const auto &preference : kPreferences)
            EXPECT_EQ(check(dialog, preference.box)->isChecked(), c.ticked) << preference.box;
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        EXPECT_FALSE(dialog.isVisible());
        // Whatever was stored, OK writes back a normalised "True" or "False".
        for (const auto &preference : kPreferences)
            EXPECT_EQ(userText(QLatin1String(preference.flag)), c.ticked ? QStringLiteral("True") : QStringLiteral("False"));
    }

    // Mixed: every box its own state, written back in its own flag.
    store("UseDefaultPrinter", QStringLiteral("False"));
    // Only two flags are reset here. The others still hold "False", written by OK in the last case
    // ("yes"), which is why the untouched reminder is expected as "False".
    store("ShowCommentsReminder", QStringLiteral("True"));
    dialog.show();
    check(dialog, "chkDefaultPrinter")->setChecked(true);
    check(dialog, "chkCommentReminder")->setChecked(false);
    check(dialog, "chkNoInteractionsNotice")->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(userText(QStringLiteral("UseDefaultPrinter")), QStringLiteral("True"));
    EXPECT_EQ(userText(QStringLiteral("ShowCommentsReminder")), QStringLiteral("False"));
    EXPECT_EQ(userText(QStringLiteral("ShowPrintNoSaveReminder")), QStringLiteral("False"));
    EXPECT_EQ(userText(QStringLiteral("NoInteractionsNotice")), QStringLiteral("True"));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST(Preferences, CancelAndEscWriteNothing)
{
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    freshUserKey();
    // The hive file is snapshotted and then closed, so the dialog's run cannot affect the
    // baseline.
    QFile hive(RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER")));
    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    const QByteArray before = hive.readAll();
    hive.close();

    frmAppSettings dialog;
    dialog.show();
    for (const auto &preference : kPreferences)
        check(dialog, preference.box)->toggle();
    // The dialog has no cancel role for Esc, so the key leaves it open. Only the cancel button
    // closes it.
    press(&dialog, Qt::Key_Escape); // no cancel button: Esc does not close
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_FALSE(dialog.isVisible());

    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    EXPECT_EQ(hive.readAll(), before);
}

TEST(Preferences, FramesHoldTheirBoxesWithTheirCaptions)
{
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    freshUserKey();
    frmAppSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DXO Application Settings"));
    // The box's direct parent must be a group box, and its title is the caption of that frame.
    auto *print = qobject_cast<QGroupBox *>(check(dialog, "chkDefaultPrinter")->parentWidget());
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->title(), QStringLiteral("Print Options"));
    EXPECT_EQ(check(dialog, "chkDefaultPrinter")->text(),
              QStringLiteral("Always use my default printer to print DXO Client Info, Consent Forms, and Prescriptions"));
    for (const char *reminder : {"chkCommentReminder", "chkPrescriptionReminder", "chkShowCancelShowDrug",
                                 "chkNoInteractionsNotice"}) {
        auto *frame = qobject_cast<QGroupBox *>(check(dialog, reminder)->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QStringLiteral("Reminder Options"));
    }
}
