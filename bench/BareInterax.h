#pragma once

#include "InteractionLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

// The look-ups of an interaction check written as plain SQLite queries on one connection
// that stays open: the same queries, in the same order, giving the same lines, with none
// of the query classes around them. The yardstick of the checker benchmarks.
class BareInterax {
public:
    explicit BareInterax(const QString &databasePath);
    ~BareInterax();
    BareInterax(const BareInterax &) = delete;
    BareInterax &operator=(const BareInterax &) = delete;

    // firstDrugOnly as OneDrugInterax, else as Interaxiom; dates as there (empty: none).
    void check(QList<qint16> &drugID, bool firstDrugOnly, const QList<QDate> &lastDates = {});

    QStringList generalLines;
    QStringList drugLines;
    QStringList categoryLines;
    QList<qint16> categoryIDs;
    // The lines above with the drugs and the category each concerns, in the order found.
    QList<InteractionLine> lines;
    // Queries run since the object was made.
    qint64 queries = 0;

private:
    template <typename Row>
    void eachRow(const QString &sql, Row row);

    sqlite3 *m_db = nullptr;
};
