#pragma once

#include <QString>

#include <functional>

class QComboBox;

// A window's handlers chain through its editable boxes: code that sets a box's text runs the
// box's change handling, code that selects an entry runs its pick handling, both at once and
// inside the statement that caused them. Qt's own signals follow other rules (setting the
// index rewrites the text, clearing the list empties it), so the windows change their boxes
// through these two and call their handlers themselves.

// Sets the box's text and runs `change`, only when the text is not already the box's.
void SetComboText(QComboBox *box, const QString &text, const std::function<void()> &change);

// Empties the box's list and text; `change` runs when there was text to empty, as when the
// user empties it.
void ClearCombo(QComboBox *box, const std::function<void()> &change);
