/*
 * Changes a box's text or list with its signals blocked, then runs the caller's change handler
 * itself, once and synchronously.
 */
#include "ComboChain.h"

#include <QComboBox>
#include <QSignalBlocker>

void SetComboText(QComboBox *box, const QString &text, const std::function<void()> &change)
{
    // Equal text returns early, so `change` never runs for a no-op.
    if (box->currentText() == text)
        return;
    {
        const QSignalBlocker blocker(box);
        box->setEditText(text);
    }
    if (change)
        change();
}

void ClearCombo(QComboBox *box, const std::function<void()> &change)
{
    // This is read before clearing, since afterwards the text is always empty.
    const bool hadText = !box->currentText().isEmpty();
    {
        const QSignalBlocker blocker(box);
        box->clear();
        box->setEditText(QString());
    }
    if (hadText && change)
        change();
}
