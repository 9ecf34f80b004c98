/*
 * Runs a drug interaction check as plain SQLite queries on one read-only connection. check clears
 * every result list. It then looks up each drug's washout period, name and categories, and drops
 * drugs past their washout. Next it queries general messages, drug-to-drug interactions and
 * drug-to-category interactions. Each line found goes into its per-kind list and into lines, in
 * the order found. Every statement goes through eachRow, which counts it, steps each row into a
 * callback and finalizes it.
 */
#include "BareInterax.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {
QString textAt(sqlite3_stmt *stmt, int column)
{
    // A NULL column gives an empty QString. The byte count from SQLite gives the length, so the
    // text is not scanned for its terminator.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

// Finds a result column by name, ignoring case, since the queries use SELECT * and aliases. A
// missing column throws rather than reading a wrong index.
int columnNamed(sqlite3_stmt *stmt, const char *name)
{
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (sqlite3_stricmp(sqlite3_column_name(stmt, c), name) == 0)
            return c;
    }
    throw std::runtime_error(std::string("no column ") + name);
}

// Leaves a non-empty list as it is and gives an empty one a single empty string.
void finish(QStringList &lines)
{
    if (lines.isEmpty())
        lines.append(QString());
}
}

BareInterax::BareInterax(const QString &databasePath)
{
    // The connection is opened read-only; failing to open throws from the constructor.
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
}

BareInterax::~BareInterax()
{
    sqlite3_close(m_db);
}

template <typename Row>
void BareInterax::eachRow(const QString &sql, Row row)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // queries is counted before preparing, so a statement that fails to prepare still counts.
    ++queries;
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // Stepping stops at the first result that is not a row, whether SQLITE_DONE or an error.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
}

// drugID is changed in place: drugs past their washout become 0 and are skipped afterwards. It
// must hold at least one drug, since at(0) is read; n is the last index.
void BareInterax::check(QList<qint16> &drugID, bool firstDrugOnly, const QList<QDate> &lastDates)
{
    generalLines.clear();
    drugLines.clear();
    categoryLines.clear();
    categoryIDs.clear();
    lines.clear();
    const int n = static_cast<int>(drugID.size() - 1);
    const qint16 first = drugID.at(0);
    QStringList names(n + 1);
    QList<QList<qint16>> categories(n + 1);
    const QDate today = QDate::currentDate();

    for (int i = 0; i <= n; ++i) {
        const QString id = QString::number(drugID.at(i));
        int days = 0;
        eachRow(QStringLiteral("SELECT Washout_Period FROM washout_Periods WHERE DrugID = ") + id
                    + QStringLiteral(" ORDER BY rowid"),
                [&](sqlite3_stmt *s) { days = sqlite3_column_int(s, 0); });
        // Dates count only when lastDates has one entry per drug. With several washout rows the
        // last in rowid order wins; with none, days stays 0 and any date before today drops the
        // drug. With a 14-day washout, a last date 20 days ago is before today minus 14, so the
        // drug is dropped and its name and categories are never looked up.
        if (lastDates.size() == n + 1 && lastDates.at(i).isValid() && lastDates.at(i) < today.addDays(-days)) {
            drugID[i] = 0;
            continue;
        }
        // With no drug row the name stays empty.
        eachRow(QStringLiteral("SELECT * FROM drugs WHERE DrugID = ") + id,
                [&](sqlite3_stmt *s) { names[i] = textAt(s, columnNamed(s, "Generic_Name")); });
        // Column 1 is dtc.CategoryID. The inner join keeps only categories that exist in the
        // categories table.
        eachRow(QStringLiteral("SELECT dtc.DrugID, dtc.CategoryID, c.CategoryID, c.Category FROM drugsToCategories AS dtc "
                               "INNER JOIN categories AS c ON dtc.CategoryID = c.CategoryID WHERE dtc.DrugID = ")
                    + id,
                [&](sqlite3_stmt *s) { categories[i].append(static_cast<qint16>(sqlite3_column_int(s, 1))); });
    }

    for (int i = 0; i <= n; ++i) {
        const qint16 drug = drugID.at(i);
        if (drug == 0)
            continue;
        const QString id = QString::number(drug);
        // In first-drug mode a pair is checked only when one side is the first drug; otherwise
        // every pair is checked.
        const auto checked = [&](qint16 other) { return !firstDrugOnly || drug == first || other == first; };
        // General messages come only from the first drug in that mode; empty messages add no line.
        if (!firstDrugOnly || drug == first) {
            eachRow(QStringLiteral("SELECT * FROM generalInteractionMsgs WHERE DrugID = ") + id
                        + QStringLiteral(" ORDER BY rowid"),
                    [&](sqlite3_stmt *s) {
                        const QString message = textAt(s, columnNamed(s, "DrugInteractions"));
                        if (!message.isEmpty()) {
                            generalLines.append(names.at(i) + QStringLiteral(": ") + message);
                            lines.append({InteractionLine::Kind::General, generalLines.last(), {drug}});
                        }
                    });
        }
        // j runs over every kept drug including i itself, and each direction of a pair is its own
        // query, since the query is keyed on the source drug i.
        for (int j = 0; j <= n; ++j) {
            if (drugID.at(j) == 0 || !checked(drugID.at(j)))
                continue;
            eachRow(QStringLiteral("SELECT idd.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, "
                                   "d2.DrugID AS intrID, d2.Generic_Name AS intrGName FROM drugs AS d "
                                   "INNER JOIN interactionsDrugToDrug AS idd ON idd.DrugID = d.DrugID "
                                   "INNER JOIN drugs AS d2 ON idd.Interacting_DrugID = d2.DrugID "
                                   "WHERE idd.DrugID = ")
                        + id + QStringLiteral(" AND Interacting_DrugID = ") + QString::number(drugID.at(j))
                        + QStringLiteral(" ORDER BY d2.Generic_Name"),
                    [&](sqlite3_stmt *s) {
                        drugLines.append(QStringLiteral("[") + names.at(i)
                                         + QStringLiteral("] has a known interaction with the drug [")
                                         + textAt(s, columnNamed(s, "intrGName")) + QStringLiteral("]: ")
                                         + textAt(s, columnNamed(s, "Interaction_Info")));
                        lines.append({InteractionLine::Kind::DrugToDrug, drugLines.last(), {drug, drugID.at(j)}});
                    });
        }
        for (int j = 0; j <= n; ++j) {
            if (drugID.at(j) == 0 || !checked(drugID.at(j)))
                continue;
            // Drug i is checked against each category that drug j belongs to, so a category held
            // by several drugs is queried once per such drug.
            for (const qint16 category : categories.at(j)) {
                eachRow(QStringLiteral("SELECT idc.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, c.CategoryID, "
                                       "c.Category FROM drugs AS d "
                                       "INNER JOIN interactionsDrugToCategory AS idc ON idc.DrugID = d.DrugID "
                                       "INNER JOIN categories AS c ON idc.Interacting_CategoryID = c.CategoryID "
                                       "WHERE idc.DrugID = ")
                            + id + QStringLiteral(" AND Interacting_CategoryID = ") + QString::number(category)
                            + QStringLiteral(" ORDER BY c.Category"),
                        [&](sqlite3_stmt *s) {
                            // A drug's own categories give no line, though the query has already
                            // run and been counted.
                            if (i == j)
                                return;
                            categoryLines.append(QStringLiteral("[") + names.at(i)
                                                 + QStringLiteral("] has a known interaction with the category [")
                                                 + textAt(s, columnNamed(s, "Category")) + QStringLiteral("]: ")
                                                 + textAt(s, columnNamed(s, "Interaction_Info")));
                            // categoryIDs stays parallel to categoryLines, one ID per line.
                            categoryIDs.append(category);
                            lines.append({InteractionLine::Kind::DrugToCategory, categoryLines.last(), {drug}, category});
                        });
            }
        }
    }
    // Each per-kind list ends with at least one entry, and categoryIDs gets a 0 when no category
    // line was found.
    finish(generalLines);
    finish(drugLines);
    finish(categoryLines);
    if (categoryIDs.isEmpty())
        categoryIDs.append(0);
}
