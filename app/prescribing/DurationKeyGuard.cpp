/*
 * Sits as an event filter on a line edit and passes each typed key, with the box's text and
 * selection, to DurationKeyFilter. The outcome decides whether the key reaches the box, is dropped
 * with a beep, or is replaced by a Tab.
 */
#include "DurationKeyGuard.h"

#include "Beep.h"
#include "ComboBoxEvents.h"
#include "DurationKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

DurationKeyGuard::DurationKeyGuard(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    // Because the guard is parented to the box, it is deleted together with the box.
    box->installEventFilter(this);
}

bool DurationKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const int key = ComboBoxEvents::keyCode(static_cast<QKeyEvent *>(event));
    // keyCode gives 0 for keys that type no character, and those go through unchanged.
    if (key == 0)
        return false;
    // Without a selection, the start is the caret and the length is 0. For example, in "1.5" with
    // the "5" selected, the start is 2 and the length is 1.
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const int length = m_box->hasSelectedText() ? static_cast<int>(m_box->selectedText().size()) : 0;
    switch (DurationKeyFilter::decide({m_box->text(), start, length}, key)) {
    case DurationKeyFilter::Outcome::Accept:
        return false;
    case DurationKeyFilter::Outcome::Reject:
        Beep::sound();
        return true;
    case DurationKeyFilter::Outcome::NextControl:
    {
        // As the Tab key would: the focus moves to the next control.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The made-up Tab goes to the box itself, and returning true drops the Enter.
        QCoreApplication::sendEvent(m_box, &tab);
        return true;
    }
    }
    return false;
}
