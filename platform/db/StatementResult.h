#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// What one statement gave: its columns and every row (a value is a null QVariant for
// Null), and for a change the rows it touched and the last row id it inserted.
struct StatementResult {
    QStringList columns;
    QList<QVariantList> rows;
    qint64 recordsAffected = 0;
    qint64 lastInsertId = 0;
};
