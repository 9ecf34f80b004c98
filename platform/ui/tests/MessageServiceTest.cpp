/*
 * Checks how a style number becomes a message box, and how a box is answered with and without a
 * real dialog. QtMessageService::partsOf splits the style into buttons and icon.
 * RecordingMessageService::defaultAnswer works out the default answer from the same number. While
 * a RecordingMessageService is alive it is MessageService::current, so MsgBox records to it and
 * answers from its script. Each recorder puts back the service that was current before it, so
 * recorders nest.
 */
#include "QtMessageService.h"
#include "RecordingMessageService.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
using B = QMessageBox::StandardButton;

// One row of the style table: the style number, the buttons and icon expected, and the MsgResult
// that Enter would give.
struct StyleCase {
    int style;
    QList<B> buttons;
    QMessageBox::Icon icon;
    int defaultAnswer;
};

TEST(QtMessageService, StyleNumberGivesButtonsIconAndDefault)
{
    // Reading the rows, 4 + 32 gives Yes/No with a question icon and Yes as default. Adding 256
    // moves the default to the second button (No), and 3 + 64 + 512 makes the third button,
    // Cancel, the default.
    const QList<StyleCase> cases = {
        {0, {B::Ok}, QMessageBox::NoIcon, MsgResult::OK},
        {1 + 48, {B::Ok, B::Cancel}, QMessageBox::Warning, MsgResult::OK},
        {4 + 32, {B::Yes, B::No}, QMessageBox::Question, MsgResult::Yes},
        {4 + 32 + 256, {B::Yes, B::No}, QMessageBox::Question, MsgResult::No},
        {3 + 64 + 512, {B::Yes, B::No, B::Cancel}, QMessageBox::Information, MsgResult::Cancel},
        {16, {B::Ok}, QMessageBox::Critical, MsgResult::OK},
        {0 + 256, {B::Ok}, QMessageBox::NoIcon, MsgResult::OK}, // no second button: first stays default
    };
    for (const StyleCase &c : cases) {
        const auto parts = QtMessageService::partsOf(c.style);
        EXPECT_EQ(parts.buttons, c.buttons) << c.style;
        EXPECT_EQ(parts.icon, c.icon) << c.style;
        // The recorder's default answer follows the same style number, so an unscripted box
        // answers as a real box's default button would.
        EXPECT_EQ(RecordingMessageService::defaultAnswer(c.style), c.defaultAnswer) << c.style;
    }
}

TEST(QtMessageService, EnterChoosesTheDefaultButton)
{
    QtMessageService service;
    // A zero-delay timer fires only once `show` runs its modal loop, so the box is then the active
    // modal widget. Clicking its default button must give No, because the style carries 256.
    QTimer::singleShot(0, [] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("DXO"));
        auto *messageBox = qobject_cast<QMessageBox *>(box);
        ASSERT_NE(messageBox, nullptr);
        messageBox->defaultButton()->click();
    });
    EXPECT_EQ(service.show(QStringLiteral("Go on?"), 4 + 32 + 256, QStringLiteral("DXO"), nullptr), MsgResult::No);
}

TEST(RecordingMessageService, RecordsBoxesAndAnswersFromItsScript)
{
    MessageService *const before = &MessageService::current();
    {
        RecordingMessageService recorder;
        // One scripted answer covers only the next box. The second box, style 1, falls back to its
        // default answer, OK.
        recorder.answerNext(MsgResult::No);
        EXPECT_EQ(MsgBox(QStringLiteral("first"), 4, QStringLiteral("DXO")), MsgResult::No);
        EXPECT_EQ(MsgBox(QStringLiteral("second"), 1, QStringLiteral("KOR")), MsgResult::OK);
        ASSERT_EQ(recorder.boxes().size(), 2);
        EXPECT_EQ(recorder.boxes()[1].prompt, QStringLiteral("second"));
        EXPECT_EQ(recorder.boxes()[1].title, QStringLiteral("KOR"));
        EXPECT_EQ(&MessageService::current(), &recorder);
        EXPECT_TRUE(MessageService::isInstalled());
    }
    // Destroying the recorder restores the service that was current before it, and no service is
    // installed any more.
    EXPECT_EQ(&MessageService::current(), before);
    // Without an installed service the boxes go to the error stream.
    EXPECT_FALSE(MessageService::isInstalled());
}

TEST(RecordingMessageService, NestedRecordersRestoreEachOther)
{
    MessageService *const before = &MessageService::current();
    {
        RecordingMessageService outer;
        {
            RecordingMessageService inner;
            inner.answerNext(MsgResult::No);
            EXPECT_EQ(MsgBox(QStringLiteral("inner"), MsgStyle::YesNo, QStringLiteral("DXO")), MsgResult::No);
            {
                RecordingMessageService innermost;
                MsgBox(QStringLiteral("innermost"), 0, QStringLiteral("DXO"));
                EXPECT_EQ(innermost.boxes().size(), 1);
            }
            // The inner recorder is back, not a real box.
            EXPECT_EQ(&MessageService::current(), &inner);
            MsgBox(QStringLiteral("inner again"), 0, QStringLiteral("DXO"));
            EXPECT_EQ(inner.boxes().size(), 2);
        }
        EXPECT_EQ(&MessageService::current(), &outer);
        MsgBox(QStringLiteral("outer"), 0, QStringLiteral("DXO"));
        ASSERT_EQ(outer.boxes().size(), 1);
        EXPECT_EQ(outer.boxes()[0].prompt, QStringLiteral("outer"));
    }
    EXPECT_EQ(&MessageService::current(), before);
}

}
