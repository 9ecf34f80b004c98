/*
 * Puts two guards on a line box: a validator that checks the whole text, and a TypedKeyGuard that
 * converts each key press with typedCode() and asks NumberKeyFilter::decide() about it.
 */
#include "NumberBox.h"

#include "NumberKeyFilter.h"
#include "TypedKeyGuard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace NumberBox {

void apply(QLineEdit *box)
{
    // The validator matches the whole text, so "" and "." are accepted while typing and "1.2.3" is
    // not.
    static const QRegularExpression digitsAndOnePoint(QStringLiteral("[0-9]*\\.?[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digitsAndOnePoint, box));
    new TypedKeyGuard(box, typedCode, NumberKeyFilter::decide);
}

int typedCode(const QKeyEvent *event)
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
    // Printable characters and control characters below 32 keep their code, so typing 5 gives 53.
    return first.isPrint() || first.unicode() < 32 ? first.unicode() : 0;
}

}
