#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One table of the old-format client database as read: its column names in stored order
// and every row. A value is a null QVariant for Null, else typed: QString for text and memo,
// qint64 for whole numbers, double, bool, QDateTime (no time zone meant) or QByteArray.
class OldTable {
public:
    QString name;
    QStringList columns;
    QList<QVariantList> rows;

    // The position of a column, its name compared without case (as Jet names compare), or
    // -1 when the table has no such column.
    int columnIndex(const QString &column) const;
};
