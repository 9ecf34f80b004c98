/*
 * Runs the drug-interaction check one look-up at a time. Interax first resets the result lists. It
 * then drops each position whose last prescribed date lies before its washout cut-off, and fills
 * the name and category tables for the rest. A second pass calls checkDrug for every kept
 * position, which appends general, drug-to-drug and drug-to-category lines. Every look-up goes
 * through `known`, which keeps each answer per key and counts only the queries actually run. Each
 * query object is created on first use by `made` and run by `eachRow`, and progress dots are
 * appended to the label after each step.
 */
#include "PerPairInterax.h"

#include "CategoryInteractionsByDrug.h"
#include "ClassCode.h"
#include "DrugByDrug.h"
#include "DrugInteractionsByDrug.h"
#include "DxoError.h"
#include "GeneralInteractionsByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "ObjectFactory.h"
#include "ParentCategories.h"
#include "ProgressLabel.h"
#include "Recordset.h"
#include "Today.h"
#include "VariantConvert.h"

namespace {
// Creates the concrete query into `query` on the first call only; later calls return the same
// object.
template <typename Concrete, typename Interface>
Interface &made(std::unique_ptr<Interface> &query)
{
    if (!query)
        query = std::make_unique<Concrete>();
    return *query;
}

// One query of `query` for `drug` with a fresh token for the drug, every row handed to `row`.
template <typename Interface, typename Open, typename Row>
void eachRow(Interface &query, qint16 drug, Open open, Row row)
{
    query.setDrugID(drug);
    open(query, MakeClassCode(drug));
    Recordset &rs = *query.qrs();
    for (; !rs.eof(); rs.moveNext())
        row(rs);
    query.cleanup();
}

// A null label throws on the first mark, so a list whose positions are all dropped by washout
// never reaches this and does not throw.
void mark(ProgressLabel *progress, const QString &dots)
{
    if (!progress)
        throw Errors::objectRequired(QStringLiteral("KORIAX"));
    progress->setCaption(progress->Caption() + dots);
    progress->Refresh();
}

QString textOf(const Recordset &rs, const QString &field)
{
    return VariantConvert::toTextOrEmpty(rs.value(field));
}

// The answer to a look-up, asked of the database only the first time.
template <typename Key, typename Value, typename Ask>
Value known(QHash<Key, Value> &answers, const Key &key, qint64 &queries, Ask ask)
{
    // An answer is stored even when it is empty, so an empty result is not asked again and counts
    // once in `queries`.
    const auto found = answers.constFind(key);
    if (found != answers.constEnd())
        return *found;
    ++queries;
    return answers.insert(key, ask()).value();
}
}

PerPairInterax::PerPairInterax() = default;
PerPairInterax::~PerPairInterax() = default;

void PerPairInterax::Interax(Policy policy, QList<qint16> &drugID, qint16 &numberOfDrugsToCheck,
                             ProgressLabel *Progresso, const QList<QDate> &lastPrescribedDates)
{
    // Each text list starts as one null string and `categoryIDs` as {0}, the shape of "nothing
    // found". record and the check at the first category line replace it on the first real entry.
    generalLines = QStringList{QString()};
    drugLines = QStringList{QString()};
    categoryLines = QStringList{QString()};
    categoryIDs = QList<qint16>{0};
    lines.clear();
    // Taken before the washout pass, so a dropped first drug keeps its ID here. Under FirstDrug,
    // later pairs then only match a drug with that same ID, which leaves the result empty.
    const qint16 firstDrug = drugID.at(0);
    // Index of the last position, returned as the count to check; {3, 2} gives 1.
    const int n = static_cast<int>(drugID.size() - 1);
    m_nameTable = QStringList(n + 1);
    m_categoryTable = QStringList(n + 1);
    numberOfDrugsToCheck = static_cast<qint16>(n);
    // Dates count only with exactly one per position; otherwise every date is null and nothing is
    // dropped.
    const QList<QDate> lastDates = lastPrescribedDates.size() == n + 1 ? lastPrescribedDates : QList<QDate>(n + 1);

    const QDate today = Today::date();
    for (int i = 0; i <= n; ++i) {
        const qint16 days = washoutDays(drugID.at(i));
        // Dropped only when the date is valid and before today less the washout days. With 10 days
        // on 2030-06-15 the cut-off is 06-05: 06-04 is dropped, 06-05 is kept. With 0 days,
        // yesterday is dropped and today is kept; a future date is always kept.
        if (lastDates.at(i).isValid() && lastDates.at(i) < today.addDays(-days)) {
            // Zero marks the position as left out, both for the caller's list and for the second
            // pass; its name and categories stay empty.
            drugID[i] = 0;
            continue;
        }
        m_nameTable[i] = genericName(drugID.at(i));
        mark(Progresso, QStringLiteral(".."));
        m_categoryTable[i] = categoriesOf(drugID.at(i));
        mark(Progresso, QStringLiteral("."));
    }

    // A separate pass, because checkDrug reads the name and category tables of every other
    // position.
    for (int i = 0; i <= n; ++i) {
        if (drugID.at(i) != 0)
            checkDrug(policy, drugID, i, firstDrug, Progresso);
    }
}

void PerPairInterax::checkDrug(Policy policy, const QList<qint16> &drugID, int i, qint16 firstDrug,
                               ProgressLabel *progress)
{
    const qint16 drug = drugID.at(i);
    const QString &name = m_nameTable.at(i);
    // Under FirstDrug only pairs holding the first drug count. For {2, 1, 5}, drug 1 is paired
    // with 2 only.
    const auto checked = [&](qint16 other) {
        return policy == Policy::AllPairs || drug == firstDrug || other == firstDrug;
    };

    if (policy == Policy::AllPairs || drug == firstDrug) {
        for (const QString &message : generalMessages(drug)) {
            // Rows with an empty message give no line.
            if (!message.isEmpty()) {
                record(generalLines, name + QStringLiteral(": ") + message);
                lines.append({InteractionLine::Kind::General, generalLines.last(), {drug}});
            }
        }
        mark(progress, QStringLiteral(".."));
    }

    const int n = static_cast<int>(drugID.size() - 1);
    // `j` also takes `i`, so a drug is paired with itself. (drug, other) is ordered, so (1, 5) and
    // (5, 1) are separate look-ups.
    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        if (other == 0 || !checked(other))
            continue;
        for (const auto &[otherName, info] : drugPair(drug, other)) {
            record(drugLines, QStringLiteral("[") + name + QStringLiteral("] has a known interaction with the drug [")
                                  + otherName + QStringLiteral("]: ") + info);
            lines.append({InteractionLine::Kind::DrugToDrug, drugLines.last(), {drug, other}});
        }
        mark(progress, QStringLiteral(".."));
    }

    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        if (other == 0 || !checked(other) || m_categoryTable.at(j).isEmpty())
            continue;
        // Splits the '~'-joined IDs that categoriesOf built.
        for (const QString &categoryText : m_categoryTable.at(j).split(QLatin1Char('~'))) {
            const qint16 category = VariantConvert::toInt16(categoryText);
            const Rows rows = categoryPair(drug, category);
            // A drug's own categories give no line.
            if (i == j)
                continue;
            for (const auto &[categoryName, info] : rows) {
                record(categoryLines, QStringLiteral("[") + name
                                          + QStringLiteral("] has a known interaction with the category [")
                                          + categoryName + QStringLiteral("]: ") + info);
                // A size of 1 right after record means this is the first real category line, so
                // the {0} start is removed first.
                if (categoryLines.size() == 1)
                    categoryIDs.clear();
                categoryIDs.append(category);
                lines.append({InteractionLine::Kind::DrugToCategory, categoryLines.last(), {drug}, category});
            }
        }
    }
    mark(progress, QStringLiteral("... "));
}

void PerPairInterax::record(QStringList &lines, const QString &line)
{
    // The first line replaces the empty element a check starts with.
    if (lines.size() == 1 && lines.first().isNull())
        lines.clear();
    lines.append(line);
}

qint16 PerPairInterax::washoutDays(qint16 drug)
{
    // The washout query object is made through the factory on the first uncached look-up only.
    return known(m_knownWashout, drug, m_queries, [&] {
        if (!m_washout)
            m_washout = ObjectFactory::createAs<IWashoutPeriodByDrug>(QStringLiteral("KORMONO.WashoutPeriodByDrug"));
        return m_washout->getWashoutPeriodDays(drug);
    });
}

QString PerPairInterax::genericName(qint16 drug)
{
    return known(m_knownNames, drug, m_queries, [&] {
        // The last row's name; a drug without a row keeps an empty name.
        QString name;
        eachRow(made<DrugByDrug>(m_names), drug, [](IDrugByDrug &q, const QString &token) { q.createRS(token); },
                [&](const Recordset &rs) { name = textOf(rs, QStringLiteral("Generic_Name")); });
        return name;
    });
}

QString PerPairInterax::categoriesOf(qint16 drug)
{
    return known(m_knownCategories, drug, m_queries, [&] {
        // The drug's category IDs joined by '~' in row order, e.g. "11~15"; empty when the drug
        // has no row.
        QString categories;
        eachRow(made<ParentCategories>(m_parentCategories), drug,
                [](IParentCategories &q, const QString &token) { q.createRS(token, false); },
                [&](const Recordset &rs) {
                    if (!categories.isEmpty())
                        categories += QLatin1Char('~');
                    categories += textOf(rs, QStringLiteral("dtc.CategoryID"));
                });
        return categories;
    });
}

QStringList PerPairInterax::generalMessages(qint16 drug)
{
    // One message per row, empty ones included; checkDrug skips those.
    return known(m_knownGeneral, drug, m_queries, [&] {
        QStringList messages;
        eachRow(made<GeneralInteractionsByDrug>(m_general), drug,
                [](IGeneralInteractionsByDrug &q, const QString &token) { q.createRS(token); },
                [&](const Recordset &rs) { messages.append(textOf(rs, QStringLiteral("DrugInteractions"))); });
        return messages;
    });
}

PerPairInterax::Rows PerPairInterax::drugPair(qint16 drug, qint16 other)
{
    // Rows of the other drug's generic name and the interaction text, for the ordered pair.
    return known(m_knownDrugPairs, std::pair(drug, other), m_queries, [&] {
        Rows rows;
        eachRow(made<DrugInteractionsByDrug>(m_drugPairs), drug,
                [other](IDrugInteractionsByDrug &q, const QString &token) { q.createRS(token, other); },
                [&](const Recordset &rs) {
                    rows.append({textOf(rs, QStringLiteral("intrGName")), textOf(rs, QStringLiteral("Interaction_Info"))});
                });
        return rows;
    });
}

PerPairInterax::Rows PerPairInterax::categoryPair(qint16 drug, qint16 category)
{
    // Rows of the category's name and the interaction text, for the drug and that category.
    return known(m_knownCategoryPairs, std::pair(drug, category), m_queries, [&] {
        Rows rows;
        eachRow(made<CategoryInteractionsByDrug>(m_categoryPairs), drug,
                [category](ICategoryInteractionsByDrug &q, const QString &token) { q.createRS(token, category); },
                [&](const Recordset &rs) {
                    rows.append({textOf(rs, QStringLiteral("Category")), textOf(rs, QStringLiteral("Interaction_Info"))});
                });
        return rows;
    });
}
