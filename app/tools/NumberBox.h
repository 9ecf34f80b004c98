#pragma once

class QKeyEvent;
class QLineEdit;

// Makes a line box a number box of the dosage calculator: typed keys go through
// NumberKeyFilter (a refused key beeps, Enter moves the focus on as Tab does), and a validator
// turns away any text that is not digits with at most one point, so a paste or a drop brings
// nothing else either. Keys that type nothing (arrows, Delete, Tab) pass untouched.
namespace NumberBox {

// For as long as `box` lives.
void apply(QLineEdit *box);

// The character code a key types: Backspace 8, Enter 13, Esc 27, Ctrl with a letter its
// control character (Ctrl+V 22), a printable key its character; 0 for keys that type nothing.
int typedCode(const QKeyEvent *event);

}
