/*
 * Judges one character code against the box's current text and selection, keeping no state of its
 * own.
 */
#include "NumberKeyFilter.h"

namespace NumberKeyFilter {

namespace {
constexpr int Backspace = 8;
constexpr int Enter = 13;
const QChar Point = QLatin1Char('.');
}

Outcome decide(const BoxState &box, int key)
{
    if ((key >= '0' && key <= '9') || key == Backspace)
        return Outcome::Accept;
    if (key == Enter)
        return Outcome::NextControl;
    if (key == '.') {
        // For example, in "1.5" with ".5" selected, a typed point replaces the old one and is
        // accepted.
        const QString selected = box.text.mid(box.selectionStart, box.selectionLength);
        return !box.text.contains(Point) || selected.contains(Point) ? Outcome::Accept : Outcome::Reject;
    }
    return Outcome::Reject;
}

}
