#pragma once

#include <QList>

// The parts of a message box style number (MsgStyle): its buttons, given as the answers
// they report in display order, its icon and its default button.
struct MessageStyle {
    QList<int> answers;     // MsgResult values
    int icon = 0;           // MsgStyle::Critical, Question, Exclamation, Information, or 0
    int defaultIndex = 0;   // into answers; a default beyond the last button falls back to the first

    int defaultAnswer() const { return answers.at(defaultIndex); }

    static MessageStyle of(int style);
};
