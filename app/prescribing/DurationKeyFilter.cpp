#include "DurationKeyFilter.h"

#include <QStringList>

namespace DurationKeyFilter {

namespace {
constexpr int Backspace = 8;
constexpr int Enter = 13;

QString selectedText(const BoxState &box)
{
    return box.text.mid(box.selectionStart, box.selectionLength);
}

// A second point is allowed in the other part of a fraction: the part on the caret's side of
// the first slash must not hold one yet.
Outcome decidePoint(const BoxState &box)
{
    if (!box.text.contains(QLatin1Char('.')) || selectedText(box).contains(QLatin1Char('.')))
        return Outcome::Accept;
    const qsizetype slash = box.text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return Outcome::Reject;
    const QStringList parts = box.text.split(QLatin1Char('/'));
    const QString &part = box.selectionStart <= slash ? parts.at(0) : parts.at(1);
    return part.contains(QLatin1Char('.')) ? Outcome::Reject : Outcome::Accept;
}
}

Outcome decide(const BoxState &box, int key)
{
    if ((key >= '0' && key <= '9') || key == Backspace)
        return Outcome::Accept;
    if (key == Enter)
        return Outcome::NextControl;
    if (key == '.')
        return decidePoint(box);
    if (key == '/')
        return !box.text.contains(QLatin1Char('/')) || box.selectionLength > 0 ? Outcome::Accept : Outcome::Reject;
    return Outcome::Reject;
}

}
