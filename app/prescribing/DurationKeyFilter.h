#pragma once

#include <QString>

// What the duration amount box does with one typed key. The duration is a whole number, a
// decimal or a fraction ("1/2", "1.5/2"); the box checks single keys only, so what is pasted or
// left unfinished ("3/", ".") passes and is judged when the prescription is saved.
namespace DurationKeyFilter {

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

// `key` is the character code of the key (Backspace 8, Enter 13).
Outcome decide(const BoxState &box, int key);

}
