#include "EnterKeyRule.h"

#include "ApplicationFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace EnterKeyRule {

bool isEnter(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Filter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Before a button first shows or is measured: it never becomes its dialog's default by
        // having the focus or by coming first; only a button named the default (setDefault) is.
        if (auto *push = qobject_cast<QPushButton *>(watched))
            push->setAutoDefault(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // Check boxes and option buttons are not pressed by Enter: it goes on to the dialog.
    if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(key))
        return false;
    // A held key presses the button once; Qt's own handling would press it only where the
    // button is a dialog's (auto) default, and pass Enter on to the window otherwise.
    if (!key->isAutoRepeat() && button->isEnabled())
        button->click();
    return true;
}

void installOnApplication()
{
    installApplicationFilterOnce<Filter>();
}

}
