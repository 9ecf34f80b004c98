#include "ComboPrompt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <utility>

ComboPrompt::ComboPrompt(QComboBox *box, QString prompt)
    : QObject(box), m_box(box), m_prompt(std::move(prompt))
{
    Q_ASSERT(box->lineEdit());
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
}

bool ComboPrompt::showsPrompt() const
{
    return m_box->lineEdit()->text() == m_prompt;
}

bool ComboPrompt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box->lineEdit()) {
        // A click in the box that already has the focus selects the whole prompt too.
        if (event->type() == QEvent::MouseButtonRelease && showsPrompt())
            m_box->lineEdit()->selectAll();
        return false;
    }
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn && showsPrompt()) {
        // After the event: a click that gave the focus puts the caret where it pressed, and the
        // whole prompt is selected over that.
        QTimer::singleShot(0, this, [this] {
            if (m_box->hasFocus() && showsPrompt())
                m_box->lineEdit()->selectAll();
        });
    } else if (event->type() == QEvent::KeyPress && showsPrompt()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool deletes = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        const bool types = !key->text().isEmpty() && key->text().at(0).isPrint()
                           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (deletes || types)
            m_box->lineEdit()->selectAll(); // the key goes on and replaces the selection
    }
    return false;
}
