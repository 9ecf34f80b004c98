/*
 * Loads in batches the rows an interaction check needs, with one query per table for a whole list
 * of drugs. It keeps them in member maps keyed by drug or by a pair of IDs for later look-ups such
 * as washoutPeriod. Every read method returns at once on an empty list and writes into its SQL
 * only the numbers numberList makes from the IDs. eachRow runs one query, hands each row to a
 * lambda that fills a map, and closes the query. Rows are read in rowid order wherever the first
 * row or the order of rows matters.
 */
#include "InteractionRowSets.h"

#include "GeneratorQuery.h"
#include "Recordset.h"
#include "VariantConvert.h"
#include "rsGenerator.h"

#include <QStringList>

#include <algorithm>

namespace {
// "3,17,42": each ID once, written from the number.
QString numberList(QList<qint16> ids)
{
    // unique drops only neighbouring repeats, so the sort comes first: {42, 3, 17, 3} gives
    // "3,17,42".
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QStringList numbers;
    numbers.reserve(ids.size());
    for (const qint16 id : ids)
        numbers.append(QString::number(id));
    return numbers.join(QLatin1Char(','));
}

// One query: every row handed to `row`, then the recordset and its connection closed. A query
// that failed has shown its box and left a recordset that is not open: reading it raises the
// closed-object error, and the generator is dropped with its connection.
template <typename Row>
void eachRow(const QString &sql, Row row)
{
    GeneratorQuery<rsGenerator> query;
    const std::shared_ptr<Recordset> rows = query.open(sql);
    for (; !rows->eof(); rows->moveNext())
        row(*rows);
    query.cleanup();
}

qint16 idAt(const Recordset &rows, int column)
{
    return static_cast<qint16>(rows.value(column).toInt());
}

QString textAt(const Recordset &rows, int column)
{
    return VariantConvert::toTextOrEmpty(rows.value(column));
}
}

void InteractionRowSets::readDrugs(const QList<qint16> &drugs)
{
    if (drugs.isEmpty())
        return;
    const QString ids = numberList(drugs);
    // The washout getter reads the first row of a drug.
    eachRow(QStringLiteral("SELECT DrugID, Washout_Period FROM washout_Periods WHERE DrugID IN (") + ids
                + QStringLiteral(") ORDER BY rowid"),
            [this](const Recordset &rows) {
                const qint16 drug = idAt(rows, 0);
                // Only the first row of a drug is kept, the rowid order making it the first one
                // stored; the raw value is kept, so a null period stays null.
                if (!m_washout.contains(drug))
                    m_washout.insert(drug, rows.value(1));
            });
    eachRow(QStringLiteral("SELECT DrugID, Generic_Name FROM drugs WHERE DrugID IN (") + ids + QStringLiteral(")"),
            [this](const Recordset &rows) { m_names.insert(idAt(rows, 0), textAt(rows, 1)); });
    // A link to a category that categories lacks does not count (the category lookup's join).
    eachRow(QStringLiteral("SELECT dtc.DrugID, dtc.CategoryID FROM drugsToCategories AS dtc "
                           "INNER JOIN categories AS c ON dtc.CategoryID = c.CategoryID "
                           "WHERE dtc.DrugID IN (")
                + ids + QStringLiteral(") ORDER BY dtc.rowid"),
            [this](const Recordset &rows) {
                // The first link of a drug creates its entry; later ones are appended after '~' in
                // rowid order, so links to 10 and then 12 give "10~12".
                QString &categories = m_categories[idAt(rows, 0)];
                if (!categories.isEmpty())
                    categories += QLatin1Char('~');
                categories += textAt(rows, 1);
            });
}

void InteractionRowSets::readGeneralMessages(const QList<qint16> &drugs)
{
    if (drugs.isEmpty())
        return;
    // Each drug's messages are appended in the order they are stored.
    eachRow(QStringLiteral("SELECT DrugID, DrugInteractions FROM generalInteractionMsgs WHERE DrugID IN (")
                + numberList(drugs) + QStringLiteral(") ORDER BY rowid"),
            [this](const Recordset &rows) { m_general[idAt(rows, 0)].append(textAt(rows, 1)); });
}

void InteractionRowSets::readDrugPairs(const QList<qint16> &from, const QList<qint16> &to)
{
    // With no drugs on either side there is no pair to read, so no query runs.
    if (from.isEmpty() || to.isEmpty())
        return;
    // Both drugs need their row in drugs, as in the per-drug look-up's joins.
    eachRow(QStringLiteral("SELECT idd.DrugID, idd.Interacting_DrugID, d2.Generic_Name, idd.Interaction_Info "
                           "FROM drugs AS d "
                           "INNER JOIN interactionsDrugToDrug AS idd ON idd.DrugID = d.DrugID "
                           "INNER JOIN drugs AS d2 ON idd.Interacting_DrugID = d2.DrugID "
                           "WHERE idd.DrugID IN (")
                + numberList(from) + QStringLiteral(") AND idd.Interacting_DrugID IN (") + numberList(to)
                + QStringLiteral(") ORDER BY idd.rowid"),
            [this](const Recordset &rows) {
                // Each row adds the other drug's generic name and the interaction text to that
                // pair's list, in the order they are stored.
                m_drugPairs[key(idAt(rows, 0), idAt(rows, 1))].append({textAt(rows, 2), textAt(rows, 3)});
            });
}

void InteractionRowSets::readCategoryPairs(const QList<qint16> &from, const QList<qint16> &categories)
{
    if (from.isEmpty() || categories.isEmpty())
        return;
    eachRow(QStringLiteral("SELECT idc.DrugID, idc.Interacting_CategoryID, c.Category, idc.Interaction_Info "
                           "FROM drugs AS d "
                           "INNER JOIN interactionsDrugToCategory AS idc ON idc.DrugID = d.DrugID "
                           "INNER JOIN categories AS c ON idc.Interacting_CategoryID = c.CategoryID "
                           "WHERE idc.DrugID IN (")
                + numberList(from) + QStringLiteral(") AND idc.Interacting_CategoryID IN (") + numberList(categories)
                + QStringLiteral(") ORDER BY idc.rowid"),
            [this](const Recordset &rows) {
                m_categoryPairs[key(idAt(rows, 0), idAt(rows, 1))].append({textAt(rows, 2), textAt(rows, 3)});
            });
}

// nullopt means readDrugs found no washout row for the drug; a found row gives its value, which
// may be null.
std::optional<QVariant> InteractionRowSets::washoutPeriod(qint16 drug) const
{
    const auto found = m_washout.constFind(drug);
    if (found == m_washout.constEnd())
        return std::nullopt;
    return *found;
}
