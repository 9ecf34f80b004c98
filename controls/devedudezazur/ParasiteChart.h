#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Recordset;

// One reading of an animal kind's chart table: the parasites as the rows come, the drugs (every
// column but the one named exactly "Parasite", in column order) and each row's cells.
class ParasiteChart {
public:
    // "Select * From " and the kind's chart table; any text but one of the chart kinds is an
    // error before any SQL is made.
    static QString query(const QString &kind);

    // Runs the kind's query through the drug database's query class. A table that cannot be
    // read shows the database's error box (the query class does) and then raises an error.
    static ParasiteChart load(const QString &kind);
    // Reads the rows of an open recordset from where it stands.
    static ParasiteChart read(Recordset &rows);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The Parasite text of each row; a row without one has the empty text.
    const QStringList &parasites() const { return m_parasites; }
    const QStringList &drugs() const { return m_drugs; }
    // The cells of the column named `drug` (letter case aside, the first such column), in row
    // order; a name the table has no column of is an error (field not found).
    QVariantList cells(const QString &drug) const;

private:
    QStringList m_fields;
    QStringList m_parasites;
    QStringList m_drugs;
    QList<QVariantList> m_rows;
};
