/*
 * Tests the application-wide Enter key rule on the same controls in a dialog and in a plain
 * window. Each test installs the rule, builds a fresh window, focuses a control, sends Return or
 * keypad Enter and compares the captions pressed or chosen, in order, with the expected list. The
 * cases cover which control Enter acts on, modifiers, a held key, a disabled button and a dialog
 * with no named default.
 */
#include "EnterKeyRule.h"
#include "ListEntryChoice.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Key {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Both keys Enter can come from; name only labels the trace.
const Key EnterKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// A window of either kind with a default button OK, a plain button, a tool button, a check
// box, a text box and a list whose entries are chosen by a click or Enter; every press counted.
struct Window {
    explicit Window(bool dialog)
    {
        // The flag picks the window kind, so every case runs under both.
        window = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        ok = new QPushButton(QStringLiteral("OK"), window.get());
        ok->setDefault(true);
        plain = new QPushButton(QStringLiteral("Print"), window.get());
        // Print never becomes a default by taking focus, so its press on Enter can only come from
        // its being the focused button.
        plain->setAutoDefault(false);
        tool = new QToolButton(window.get());
        check = new QCheckBox(QStringLiteral("Remind me"), window.get());
        box = new QLineEdit(window.get());
        list = new QListWidget(window.get());
        list->addItems({QStringLiteral("Carprofen"), QStringLiteral("Meloxicam")});
        // Cast to QWidget so the initializer list has a single element type.
        for (QWidget *control : {static_cast<QWidget *>(ok), static_cast<QWidget *>(plain), static_cast<QWidget *>(tool),
                                 static_cast<QWidget *>(check), static_cast<QWidget *>(box), static_cast<QWidget *>(list)})
            layout->addWidget(control);
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(ok), static_cast<QAbstractButton *>(plain),
                                        static_cast<QAbstractButton *>(tool), static_cast<QAbstractButton *>(check)})
            QObject::connect(button, &QAbstractButton::clicked, [this, button] { pressed << button->text(); });
        // Set after connecting, which is harmless: each lambda reads text() at click time, so the
        // tool button records "Up".
        tool->setText(QStringLiteral("Up"));
        // A choice in the list records the current entry's text, so a list case expects the row
        // set before Enter.
        ListEntryChoice::connect(list, window.get(), [this] { pressed << list->currentItem()->text(); });
        // Shown so that focus and key events reach the controls.
        window->show();
    }

    std::unique_ptr<QWidget> window;
    QPushButton *ok;
    QPushButton *plain;
    QToolButton *tool;
    QCheckBox *check;
    QLineEdit *box;
    QListWidget *list;
    QStringList pressed;
};

struct Case {
    const char *name;
    std::function<QWidget *(Window &)> focus; // the control Enter goes to
    QStringList inDialog;                     // what Enter presses or chooses in a dialog
    QStringList inPlainWindow;                // and in a plain window
};

TEST(EnterKeyRule, EnterPressesTheFocusedButtonChoosesInAListAndElsewhereInADialogPressesTheDefault)
{
    EnterKeyRule::installOnApplication();
    // A check box or text box in a plain window presses nothing, as no default button applies
    // there; in a dialog the same Enter presses OK.
    const QList<Case> cases = {
        {"default button", [](Window &w) { return w.ok; }, {"OK"}, {"OK"}},
        {"button that is no default", [](Window &w) { return w.plain; }, {"Print"}, {"Print"}},
        {"tool button", [](Window &w) { return w.tool; }, {"Up"}, {"Up"}},
        {"check box", [](Window &w) { return w.check; }, {"OK"}, {}},
        {"text box", [](Window &w) { return w.box; }, {"OK"}, {}},
        {"list", [](Window &w) { w.list->setCurrentRow(1); return w.list; }, {"Meloxicam"}, {"Meloxicam"}},
    };
    // 2 window kinds × 6 cases × 2 keys: 24 runs, each on a fresh window so pressed starts empty
    // and no focus carries over.
    for (bool dialog : {true, false}) {
        for (const Case &c : cases) {
            for (const Key &key : EnterKeys) {
                SCOPED_TRACE(std::string(c.name) + ", " + key.name + (dialog ? ", dialog" : ", plain window"));
                Window w(dialog);
                QWidget *target = c.focus(w);
                target->setFocus();
                QTest::keyClick(target, key.key, key.modifiers);
                EXPECT_EQ(w.pressed, dialog ? c.inDialog : c.inPlainWindow);
                // Enter must not close the window, even in a dialog where it pressed OK.
                EXPECT_TRUE(w.window->isVisible());
            }
        }
    }
}

TEST(EnterKeyRule, EnterWithAModifierOrOnADisabledButtonPressesNothingAndAHeldKeyPressesOnce)
{
    EnterKeyRule::installOnApplication();
    {
        Window w(false);
        // Return with Ctrl or with Shift presses nothing.
        QTest::keyClick(w.plain, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(w.plain, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(w.pressed, QStringList());
    }
    {
        Window w(false);
        QTest::keyPress(w.plain, Qt::Key_Return);
        // The last argument marks the event as auto-repeated; with the press and release around
        // it, Print must be pressed only once.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w.plain, &repeat);
        QTest::keyRelease(w.plain, Qt::Key_Return);
        EXPECT_EQ(w.pressed, QStringList{"Print"});
    }
    {
        Window w(false);
        // A disabled button takes no press from Enter.
        w.plain->setEnabled(false);
        QTest::keyClick(w.plain, Qt::Key_Return);
        EXPECT_EQ(w.pressed, QStringList());
    }
}

// Qt would make a dialog's first push button, or the one last focused, its default; here a
// dialog without a named default presses nothing on Enter outside its buttons, however the
// focus went, while a focused button is still pressed.
TEST(EnterKeyRule, ADialogWithoutANamedDefaultPressesNothingOnEnterOutsideItsButtons)
{
    EnterKeyRule::installOnApplication();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QLineEdit(&dialog);
    auto *check = new QCheckBox(QStringLiteral("Remind me"), &dialog);
    layout->addWidget(box);
    layout->addWidget(check);
    QStringList pressed;
    QList<QPushButton *> buttons;
    for (const char *caption : {"Save", "Cancel"}) {
        auto *button = new QPushButton(QLatin1String(caption), &dialog);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed << button->text(); });
        buttons << button;
    }
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    dialog.show();
    dialog.activateWindow();
    // Without an active window the focus changes would not reach the buttons and the test would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)); // focus changes reach the buttons
    for (QPushButton *button : buttons) {
        // Both flags off: the rule cleared the default status these dialog buttons would otherwise
        // pick up.
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
    }
    // Three earlier focuses × two targets: six Enters, each expected to leave pressed empty.
    for (QWidget *focusedBefore : {static_cast<QWidget *>(box), static_cast<QWidget *>(buttons.at(0)),
                                   static_cast<QWidget *>(buttons.at(1))}) {
        for (QWidget *target : {static_cast<QWidget *>(box), static_cast<QWidget *>(check)}) {
            SCOPED_TRACE(target->metaObject()->className() + std::string(" after focus on ")
                         + focusedBefore->metaObject()->className());
            focusedBefore->setFocus();
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            EXPECT_EQ(pressed, QStringList());
        }
    }
    buttons.at(1)->setFocus();
    // A focused button is still pressed by Enter, with no default in the dialog.
    QTest::keyClick(buttons.at(1), Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList{"Cancel"});
    // Cancel's click is not tied to reject here, so finished stays false: Enter did not end the
    // dialog on its own.
    EXPECT_FALSE(finished);
}

}
