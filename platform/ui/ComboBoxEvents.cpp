/*
 * Turns the key, focus, edit and pick events of one editable combo box into the window-level
 * signals. The constructor wires the line edit's user edits to change and the box's activation to
 * click. The event filter on the box raises keyDown, keyPress and gotFocus, with keyCode supplying
 * the character code.
 */
#include "ComboBoxEvents.h"

#include "AutoCompleteCombo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

ComboBoxEvents::ComboBoxEvents(QComboBox *box)
    : QObject(box)
    , m_box(box)
{
    Q_ASSERT(box->lineEdit());
    box->installEventFilter(this);
    // textEdited fires only for edits the user makes, not for setEditText, so programmatic changes
    // never raise change.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { Q_EMIT change(); });
    connect(box, &QComboBox::activated, this, &ComboBoxEvents::click);
}

int ComboBoxEvents::keyCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return KeyCode::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    default:
        break;
    }
    // A Ctrl combination gets no character code even when its text is printable, so keyPress stays
    // silent for it.
    if (event->modifiers() & Qt::ControlModifier)
        return 0;
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return 0;
    // For example, 'a' gives 97 and 'A' gives 65.
    return text.at(0).unicode();
}

bool ComboBoxEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Q_EMIT keyDown(key->key());
        const int code = keyCode(key);
        if (code != 0)
            Q_EMIT keyPress(code);
        // Only Enter is swallowed; every other key, coded or not, still reaches the box after the
        // signals.
        return code == KeyCode::Enter;
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus returning from the drop-down or from window activation is not a new arrival, so no
        // gotFocus.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Q_EMIT gotFocus();
    }
    return false;
}
