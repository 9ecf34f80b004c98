#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

// What a box's key rule makes of one typed key.
enum class TypedKeyOutcome {
    Accept,      // the key goes into the box
    Reject,      // the key is dropped and the computer beeps
    NextControl, // Enter: dropped without a beep, the focus moves on as with Tab
};

// The box as the key finds it.
struct TypedKeyBox {
    QString text;
    int selectionStart = 0; // the caret when nothing is selected, counted from 0
    int selectionLength = 0;
};

// Puts a key rule on a line box: every key press that types a character code (as `keyCode`
// reads it; 0 means the key types nothing and passes untouched) is put to `decide`; a refused
// key is dropped with a beep, Enter-like outcomes move the focus on as Tab does.
class TypedKeyGuard : public QObject {
    Q_OBJECT
public:
    using KeyCode = std::function<int(const QKeyEvent *)>;
    using Decide = std::function<TypedKeyOutcome(const TypedKeyBox &, int key)>;

    // Watches `box` for as long as it lives.
    TypedKeyGuard(QLineEdit *box, KeyCode keyCode, Decide decide);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    KeyCode m_keyCode;
    Decide m_decide;
};
