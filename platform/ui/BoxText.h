#pragma once

#include <QChar>
#include <QString>

#include <optional>

// What a text box keeps of a text that comes in (typed, pasted, dropped or set by the program).
// A stray C0 control character (a NUL, a bell, an escape...) means nothing to a reader and must
// not reach a statement or a printout: it is dropped. A separator (vertical tab, form feed and
// the information separators 0x1C-0x1F) separates lines or pages where it comes from: it breaks
// the line. A one-line box shows no line break, so it holds none: tab, CR, LF, a separator and the
// Unicode line and paragraph separators each become one space there, CR LF together one space.
namespace BoxText {

// A C0 control character that is dropped wherever it comes in.
bool isDropped(QChar c);

// A character that separates lines or pages: a line break in a multi-line box.
bool isSeparator(QChar c);

// A character that a one-line box does not hold as it is.
bool changesInOneLine(QChar c);

// What a multi-line box holds for `c`: `c` itself, a line break for a separator, nothing for a
// dropped character.
std::optional<QChar> inMultiLineBox(QChar c);

QString forMultiLineBox(const QString &text);
QString forOneLineBox(const QString &text);

}
