#pragma once

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// What every text box of the program takes (line edits, the line edits of editable combo
// boxes, plain and rich text boxes), wherever the text comes from (typed, pasted by key, menu
// or middle button, dropped, or set by the program):
// - the whole text: the line edit's own limit of 32767 characters, which would cut a longer
//   text without a word, is lifted (a limit a box sets for itself stays);
// - no stray control characters, and separators as line breaks; a one-line box holds no line
//   break or tab, so that what is stored and printed is what the box showed (BoxText);
// - the cleaning is part of the insertion's own undoable step: Ctrl+Z takes a paste or a drop
//   back whole, and redo puts it back cleaned.
// A box with a validator of its own (the number boxes) keeps only what that validator allows.
namespace TextBoxRules {

// Applies the rules to one box (again is harmless).
void apply(QLineEdit *box);
void apply(QPlainTextEdit *box);
void apply(QTextEdit *box);

// From now on applies the rules to every text box as soon as it is made, through one filter
// on the application (the running QApplication must exist); a second call adds nothing.
void installOnApplication();

}
