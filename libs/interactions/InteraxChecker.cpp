#include "InteraxChecker.h"

#include "CategoryInteractionsByDrug.h"
#include "ClassCode.h"
#include "DrugByDrug.h"
#include "DrugIDText.h"
#include "DrugInteractionsByDrug.h"
#include "DummyLabel.h"
#include "GeneralInteractionsByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "ParentCategories.h"
#include "Recordset.h"
#include "Today.h"
#include "VariantConvert.h"

#include <limits>

namespace {
const QString kSource = QStringLiteral("KORIAX");

// The query object, made at its first use.
template <typename Concrete, typename Interface>
std::unique_ptr<Interface> &made(std::unique_ptr<Interface> &query)
{
    if (!query)
        query = std::make_unique<Concrete>();
    return query;
}

// One query of `query` for `drug`: opened with a fresh token for the drug, every row handed
// to `row`, then closed. A query object that failed is dropped, since its connection may
// still be open; the next use makes a fresh one.
template <typename Interface, typename Open, typename Row>
void eachRow(std::unique_ptr<Interface> &query, qint16 drug, Open open, Row row)
{
    try {
        query->setDrugID(drug);
        open(*query, MakeClassCode(drug));
        Recordset &rs = *query->qrs();
        for (; !rs.eof(); rs.moveNext())
            row(rs);
        query->cleanup();
    } catch (...) {
        query.reset();
        throw;
    }
}

// A caller that passes no label gets the error at the first mark, as a call on a missing
// object would give it; the work up to there stands.
void mark(ProgressLabel *progress, const QString &dots)
{
    if (!progress)
        throw Errors::objectRequired(kSource);
    progress->setCaption(progress->Caption() + dots);
    progress->Refresh();
}

QString textOf(const Recordset &rs, const QString &field)
{
    return VariantConvert::toTextOrEmpty(rs.value(field));
}
}

InteraxChecker::InteraxChecker(Policy policy) : m_policy(policy) {}

InteraxChecker::~InteraxChecker() = default;

void InteraxChecker::InteraxI(const QString &drugIDs, qint16 &numberOfDrugsToCheck, const QString &ClassCode,
                              const QString &lastPrescribedDates)
{
    QList<qint16> ids = DrugIDText::toDrugIDs(drugIDs);
    if (ids.isEmpty())
        throw Errors::subscriptOutOfRange(kSource);
    if (ids.size() - 1 > std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource);
    numberOfDrugsToCheck = static_cast<qint16>(ids.size() - 1);
    DummyLabel label;
    Interax(ids, numberOfDrugsToCheck, &label, ClassCode, lastPrescribedDates);
}

void InteraxChecker::Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                             const QString &ClassCode, const QString &lastPrescribedDates)
{
    Interax(drugID, numberOfDrugsToCheck, Progresso, ClassCode, datesFromText(lastPrescribedDates));
}

void InteraxChecker::Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                             const QString &ClassCode, const QList<QDate> &lastPrescribedDates)
{
    // A call never shows an earlier call's lines, whichever passes run.
    resetResults();
    if (drugID.isEmpty())
        throw Errors::subscriptOutOfRange(kSource);
    if (drugID.size() - 1 > std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource);
    const qint16 firstDrug = drugID.at(0);
    const int n = static_cast<int>(drugID.size() - 1);
    m_nameTable = QStringList(n + 1);
    m_categoryTable = QStringList(n + 1);
    numberOfDrugsToCheck = static_cast<qint16>(n);
    // Dates count only when there is one for every position; a null date keeps its drug.
    const QList<QDate> lastDates = lastPrescribedDates.size() == n + 1 ? lastPrescribedDates : QList<QDate>(n + 1);
    const std::unique_ptr<IWashoutPeriodByDrug> washout =
        ObjectFactory::createAs<IWashoutPeriodByDrug>(QStringLiteral("KORMONO.WashoutPeriodByDrug"));

    RequireValidClassCode(ClassCode, firstDrug);

    // The program's clock, so that a check and the prescription it guards agree on today.
    const QDate today = Today::date();
    for (int i = 0; i <= n; ++i) {
        const qint16 days = washout->getWashoutPeriodDays(drugID.at(i));
        // Out of use for longer than its washout period; a last date on the cut-off day stays.
        if (lastDates.at(i).isValid() && lastDates.at(i) < today.addDays(-days)) {
            drugID[i] = 0;
            continue;
        }
        m_nameTable[i] = genericName(drugID.at(i));
        mark(Progresso, QStringLiteral(".."));
        m_categoryTable[i] = categoriesOf(drugID.at(i));
        mark(Progresso, QStringLiteral("."));
    }

    for (int i = 0; i <= n; ++i) {
        if (drugID.at(i) != 0)
            checkDrug(drugID, i, firstDrug, Progresso);
    }
}

void InteraxChecker::checkDrug(const QList<qint16> &drugID, int i, qint16 firstDrug, ProgressLabel *progress)
{
    const qint16 drug = drugID.at(i);
    const QString &name = m_nameTable.at(i);
    const auto checked = [&](qint16 other) {
        return m_policy == Policy::AllPairs || drug == firstDrug || other == firstDrug;
    };

    if (m_policy == Policy::AllPairs || drug == firstDrug) {
        eachRow(made<GeneralInteractionsByDrug>(m_general), drug,
                [](IGeneralInteractionsByDrug &q, const QString &token) { q.createRS(token); },
                [&](const Recordset &rs) {
                    const QString message = textOf(rs, QStringLiteral("DrugInteractions"));
                    if (!message.isEmpty())
                        record(m_generalLines, m_generalCount, name + QStringLiteral(": ") + message);
                });
        mark(progress, QStringLiteral(".."));
    }

    const int n = static_cast<int>(drugID.size() - 1);
    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        if (other == 0 || !checked(other))
            continue;
        eachRow(made<DrugInteractionsByDrug>(m_drugPairs), drug,
                [other](IDrugInteractionsByDrug &q, const QString &token) { q.createRS(token, other); },
                [&](const Recordset &rs) {
                    record(m_drugLines, m_drugCount,
                           QStringLiteral("[") + name + QStringLiteral("] has a known interaction with the drug [")
                               + textOf(rs, QStringLiteral("intrGName")) + QStringLiteral("]: ")
                               + textOf(rs, QStringLiteral("Interaction_Info")));
                });
        mark(progress, QStringLiteral(".."));
    }

    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        if (other == 0 || !checked(other) || m_categoryTable.at(j).isEmpty())
            continue;
        for (const QString &categoryText : m_categoryTable.at(j).split(QLatin1Char('~'))) {
            const qint16 category = VariantConvert::toInt16(categoryText);
            // A drug's own categories are asked too, but never reported against it.
            eachRow(made<CategoryInteractionsByDrug>(m_categoryPairs), drug,
                    [category](ICategoryInteractionsByDrug &q, const QString &token) { q.createRS(token, category); },
                    [&](const Recordset &rs) {
                        if (i == j)
                            return;
                        record(m_categoryLines, m_categoryCount,
                               QStringLiteral("[") + name
                                   + QStringLiteral("] has a known interaction with the category [")
                                   + textOf(rs, QStringLiteral("Category")) + QStringLiteral("]: ")
                                   + textOf(rs, QStringLiteral("Interaction_Info")));
                        // The IDs follow the lines index for index.
                        if (m_categoryCount == 1)
                            m_categoryIDs.clear();
                        m_categoryIDs.append(category);
                    });
        }
    }
    mark(progress, QStringLiteral("... "));
}

QString InteraxChecker::genericName(qint16 drug)
{
    // The last row's name; a drug without a row keeps an empty name.
    QString name;
    eachRow(made<DrugByDrug>(m_names), drug, [](IDrugByDrug &q, const QString &token) { q.createRS(token); },
            [&](const Recordset &rs) { name = textOf(rs, QStringLiteral("Generic_Name")); });
    return name;
}

QString InteraxChecker::categoriesOf(qint16 drug)
{
    QString categories;
    eachRow(made<ParentCategories>(m_parentCategories), drug,
            [](IParentCategories &q, const QString &token) { q.createRS(token, false); },
            [&](const Recordset &rs) {
                if (!categories.isEmpty())
                    categories += QLatin1Char('~');
                categories += textOf(rs, QStringLiteral("dtc.CategoryID"));
            });
    return categories;
}

void InteraxChecker::resetResults()
{
    m_generalLines = QStringList{QString()};
    m_drugLines = QStringList{QString()};
    m_categoryLines = QStringList{QString()};
    m_categoryIDs = QList<qint16>{0};
    m_generalCount = 0;
    m_drugCount = 0;
    m_categoryCount = 0;
}

void InteraxChecker::record(QStringList &lines, int &counter, const QString &line)
{
    // The counters are 16-bit: the 32,768th line of one array overflows.
    if (counter == std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource);
    // The first line replaces the empty element a call starts with.
    if (counter == 0)
        lines.clear();
    lines.append(line);
    ++counter;
}

QList<QDate> InteraxChecker::datesFromText(const QString &lastPrescribedDates)
{
    QList<QDate> dates;
    if (lastPrescribedDates.isEmpty())
        return dates;
    for (const QString &part : lastPrescribedDates.split(QLatin1Char(','))) {
        dates.append(VariantConvert::dateOfIsoText(part));
    }
    return dates;
}
