/*
 * Filters key presses on one line edit: a press that keyCode turns into a non-zero code goes, with
 * the box's text and selection, to decide, whose outcome says whether the box sees the key. The
 * guard is the box's child, so it goes away with the box.
 */
#include "TypedKeyGuard.h"

#include "Beep.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

TypedKeyGuard::TypedKeyGuard(QLineEdit *box, KeyCode keyCode, Decide decide)
    : QObject(box)
    , m_box(box)
    , m_keyCode(std::move(keyCode))
    , m_decide(std::move(decide))
{
    box->installEventFilter(this);
}

bool TypedKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets every other event through untouched.
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const int key = m_keyCode(static_cast<QKeyEvent *>(event));
    if (key == 0)
        return false;
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    // Example: text "abc" with "b" selected gives start 1 and length 1; with no selection, the
    // caret and 0.
    const int length = m_box->hasSelectedText() ? static_cast<int>(m_box->selectedText().size()) : 0;
    switch (m_decide({m_box->text(), start, length}, key)) {
    case TypedKeyOutcome::Accept:
        return false;
    case TypedKeyOutcome::Reject:
        Beep::sound();
        return true;
    case TypedKeyOutcome::NextControl:
    {
        // As the Tab key would: the focus moves to the next control.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &tab);
        return true;
    }
    }
    // Reached only for a value outside the three outcomes.
    return false;
}
