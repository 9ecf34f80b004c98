/*
 * Implements the type-ahead of an editable combo box. PrepareAutoCompleteCombo sets the box up
 * once. AutoCompleteCombo runs after each key: it finds the first entry that begins with the typed
 * text through FindComboEntry, completes the text to that entry and selects the part that was not
 * typed.
 */
#include "AutoCompleteCombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

void PrepareAutoCompleteCombo(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
}

int FindComboEntry(const QComboBox *box, const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int AutoCompleteCombo(QComboBox *box, int lastKey, bool previousMatched)
{
    const QString typedText = box->currentText();
    const int typed = static_cast<int>(typedText.size());
    const int found = FindComboEntry(box, typedText);
    if (found < 0)
        return -1;

    const QString entry = box->itemText(found);
    {
        // Choosing the entry here is part of typing, not a pick from the list.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(found);
        box->setEditText(entry);
    }
    // With "Am" typed and the entry "Amoxicillin", typed is 2 and tail is 9, so the selection
    // starts at 2 and covers "oxicillin". After a Backspace with previousMatched, start is 1 and
    // length is 10, so the "m" is selected too.
    const int tail = static_cast<int>(entry.size()) - typed;
    int start = typed;
    int length = tail;
    if (lastKey == KeyCode::Backspace) {
        start = previousMatched ? typed - 1 : typed;
        length = tail + 1;
    }
    // The box clamps a selection that runs past either end of the text.
    const int size = static_cast<int>(entry.size());
    // Clamping keeps start within 0..size and length within what remains after start.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (QLineEdit *edit = box->lineEdit())
        edit->setSelection(start, length);
    return found;
}
