#pragma once

#include <QString>

// Makes text safe inside an SQL literal '...' without changing a character of it: doubles
// every apostrophe, and splices each NUL in as '||char(0)||' (SQLite ends a statement's
// literal at a NUL, so it cannot stand inside the quotes). Every other character, the
// control characters included, goes in as it is. The result stays one expression wherever a
// quoted literal stands.
QString SQLEscape(const QString &text);

// Whether `literalText` could have come from SQLEscape: every apostrophe doubled or part of
// a spliced NUL, so that it cannot end the literal early.
bool IsSQLEscaped(const QString &literalText);

// SQLEscape of the text without the spaces around it (spaces only; tabs and line breaks of
// a note are kept).
QString SQLTidy(const QString &DirtySQL);

// SQLTidy, then every double quote becomes "&quot;".
QString SQLTidyH(const QString &DirtySQL);
