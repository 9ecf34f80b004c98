#pragma once

#include <QObject>

class QKeyEvent;

// The program's one rule for Enter (Return and the keypad's Enter), the same in every window:
// - on a focused button (push button or tool button) Enter presses it, in dialogs and in plain
//   windows alike, whether or not the button is a default button;
// - in a text box Enter does what that box's window gives it to do (Practice Information and the
//   dosage calculator move on to the next control, a type-ahead box completes its entry); a box
//   without such a rule lets it through to its dialog;
// - in a list that chooses its entry by Enter (ListEntryChoice) Enter chooses the entry and goes
//   no further;
// - elsewhere in a dialog Enter presses the dialog's default button (QDialog's own handling),
//   and a dialog has one only where its code names it (setDefault): Qt's automatic default
//   (autoDefault, which makes the focused or the first push button of a dialog its default) is
//   off for every push button, so without a named default Enter there does nothing; in a plain
//   window it does nothing.
//
// Filter installs the button parts on the application; the other parts live with their boxes,
// lists and dialogs.
namespace EnterKeyRule {

// True for Return and the keypad's Enter, with no modifier but the keypad's.
bool isEnter(const QKeyEvent *event);

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs one Filter on the running application; a second call changes nothing.
void installOnApplication();

}
