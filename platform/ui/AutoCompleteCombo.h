#pragma once

#include <QString>

class QComboBox;

// Character codes of the keys the type-ahead and its windows look at.
namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Escape = 27;
}

// Makes `box` a type-ahead box: editable, kept in the order it is filled, without Qt's own
// completer (it would fight the type-ahead) and without adding the typed text on Enter.
void PrepareAutoCompleteCombo(QComboBox *box);

// The first entry, in list order, that begins with `text` (letter case ignored), or -1.
// An empty text finds nothing.
int FindComboEntry(const QComboBox *box, const QString &text);

// The type-ahead of an editable box. Completes the box's text to the first entry that begins
// with it, in the entry's own letter case, makes that entry the selected one and selects the
// part not typed, so the next key replaces it. After a Backspace (lastKey 8) the selection
// takes one more character: the last typed one too when the previous run found an entry,
// else the first completed one. Gives the entry's position, or -1 with the text left as it is.
int AutoCompleteCombo(QComboBox *box, int lastKey, bool previousMatched);
