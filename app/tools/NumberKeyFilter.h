#pragma once

#include <QString>

// What a number box of the dosage calculator does with one typed key: the box holds digits
// and at most one point.
namespace NumberKeyFilter {

enum class Outcome {
    Accept,      // the key goes into the box
    Reject,      // the key is dropped and the computer beeps
    NextControl, // Enter: dropped without a beep, the focus moves on as with Tab
};

struct BoxState {
    QString text;
    int selectionStart = 0; // the caret when nothing is selected, counted from 0
    int selectionLength = 0;
};

// `key` is the character code of the key: digits and Backspace (8) pass; a point passes while
// the box holds none or the selection it replaces holds it; Enter (13) moves on; every other
// character, control characters such as Ctrl+V (22) included, is refused.
Outcome decide(const BoxState &box, int key);

}
