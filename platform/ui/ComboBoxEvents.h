#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;

// The events a window handles on an editable drop-down box, as the windows know them:
//  - keyDown: any key pressed in the box (its Qt key code), arrows and Delete too, before
//    keyPress.
//  - keyPress: a key that types a character (printable, Backspace 8, Enter 13, Esc 27),
//    before the box sees it. Enter goes no further, so the box neither adds the text to its
//    list nor treats it as a pick, and a dialog's default button stays out of it.
//  - change: the user changed the text (typing, deleting, pasting); programmatic changes
//    do not count, the window runs its change handling itself after those.
//  - click: an entry was picked from the list (mouse, or the arrow keys).
//  - gotFocus: the box got the focus from the user or the program, not back from its own
//    drop-down list or from the window becoming active again.
class ComboBoxEvents : public QObject {
    Q_OBJECT
public:
    // Watches `box` for as long as it lives; the box is editable already
    // (PrepareAutoCompleteCombo).
    explicit ComboBoxEvents(QComboBox *box);

    // The character code of a key, or 0 for a key that types nothing (arrows, Delete, Tab).
    static int keyCode(const QKeyEvent *event);

Q_SIGNALS:
    void keyDown(int key);
    void keyPress(int keyCode);
    void change();
    void click(int index);
    void gotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_box;
};
