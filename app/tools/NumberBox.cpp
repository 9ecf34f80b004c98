#include "NumberBox.h"

#include "Beep.h"
#include "NumberKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

NumberBox::NumberBox(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    static const QRegularExpression digitsAndOnePoint(QStringLiteral("[0-9]*\\.?[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digitsAndOnePoint, box));
    box->installEventFilter(this);
}

int NumberBox::typedCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::AltModifier)
        return 0; // menu accelerators
    if (modifiers & Qt::ControlModifier) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return event->key() - Qt::Key_A + 1;
        return 0;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar first = text.at(0);
    return first.isPrint() || first.unicode() < 32 ? first.unicode() : 0;
}

bool NumberBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const int key = typedCode(static_cast<QKeyEvent *>(event));
    if (key == 0)
        return false;
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const int length = m_box->hasSelectedText() ? static_cast<int>(m_box->selectedText().size()) : 0;
    switch (NumberKeyFilter::decide({m_box->text(), start, length}, key)) {
    case NumberKeyFilter::Outcome::Accept:
        return false;
    case NumberKeyFilter::Outcome::Reject:
        Beep::sound();
        return true;
    case NumberKeyFilter::Outcome::NextControl:
    {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &tab);
        return true;
    }
    }
    return false;
}
