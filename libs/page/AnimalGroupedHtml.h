#pragma once

#include <QList>
#include <QString>

class Recordset;

// One row of a per-animal topic: its animal size and type and the topic's text.
struct AnimalTextRow {
    QString size;
    QString type;
    QString text;

    bool operator==(const AnimalTextRow &) const = default;
};

// Which rows that open a size group get no type line of their own.
enum class TypeLineRule {
    SkipGeneralType,        // the type is "General"
    SkipGeneralTypeAndSize, // type and size are both "General" (the main window's client information)
};

// The texts a page's grouping opens its parts with; they carry the page's fonts.
struct GroupedHtmlOpenings {
    QString text;         // before each row's text
    QString groupHeading; // before the size of a new group
    QString groupBody;    // after a new group's heading, before its type line
    QString furtherRow;   // before the type line of a further row of the same size
};

// The rows of a topic in the order given, as HTML grouped by animal size: a heading whenever a
// row's size differs from the previous row's (always for the first row; sizes compare exactly,
// so a size that comes back opens a group again), with a "- " type line unless the rule skips
// it; every further row of the same size names its type ("General" too). Each text has its
// CR LF pairs turned into "<br>" (nothing else changes: database texts may carry markup) and
// is followed by "&nbsp;<br>".
QString BuildAnimalGroupedHtml(const QList<AnimalTextRow> &rows, const GroupedHtmlOpenings &openings,
                               TypeLineRule typeLineRule);

// The rows of an open row set read from its current row to its end (neither moved back nor
// closed); they carry Animal_Size, Animal_Type and textColumn.
QList<AnimalTextRow> ReadAnimalTextRows(Recordset &rows, const QString &textColumn);

// Every CR LF pair as "<br>"; a lone line feed stays.
QString CrlfToBr(const QString &text);
