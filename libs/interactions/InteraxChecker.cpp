/*
 * Runs an interaction check over a list of drug IDs and keeps its result lines. The list-based
 * Interax clears the results and reads each drug's washout period, name and categories in one
 * batch. It then sets to 0 every drug whose last prescription lies beyond its washout period.
 * Next, readResultRows fetches only the interaction rows the policy will visit, and checkDrug
 * walks each kept position, recording lines. The text entry points parse their input and call that
 * Interax, and the result getters read m_lines, which record fills while counting lines of each
 * kind.
 */
#include "InteraxChecker.h"

#include "ClassCode.h"
#include "DrugIDText.h"
#include "DummyLabel.h"
#include "DxoError.h"
#include "InteractionRowSets.h"
#include "Today.h"
#include "VariantConvert.h"

#include <limits>

namespace {
// The source named by every error raised in this file.
const QString kSource = QStringLiteral("KORIAX");

// A caller that passes no label gets the error at the first mark, as a call on a missing
// object would give it; the work up to there stands.
void mark(ProgressLabel *progress, const QString &dots)
{
    if (!progress)
        throw Errors::objectRequired(kSource);
    // Each mark appends to the current caption and repaints, so the caption grows by the dots of
    // every step in the order the steps run.
    progress->setCaption(progress->Caption() + dots);
    progress->Refresh();
}
}

InteraxChecker::InteraxChecker(Policy policy) : m_policy(policy) {}

InteraxChecker::~InteraxChecker() = default;

// The parsed list is a local copy, so drops are not seen by the caller; the DummyLabel means marks
// never raise for a missing label. numberOfDrugsToCheck gets the highest position: three IDs give
// 2.
void InteraxChecker::InteraxI(const QString &drugIDs, qint16 &numberOfDrugsToCheck, const QString &ClassCode,
                              const QString &lastPrescribedDates)
{
    QList<qint16> ids = DrugIDText::toDrugIDs(drugIDs);
    if (ids.isEmpty())
        throw Errors::subscriptOutOfRange(kSource);
    // The highest position must fit in qint16: 32,769 IDs give 32,768 and raise overflow.
    if (ids.size() - 1 > std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource);
    numberOfDrugsToCheck = static_cast<qint16>(ids.size() - 1);
    DummyLabel label;
    Interax(ids, numberOfDrugsToCheck, &label, ClassCode, lastPrescribedDates);
}

void InteraxChecker::Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                             const QString &ClassCode, const QString &lastPrescribedDates)
{
    // An empty text gives no dates, which never matches the n + 1 positions, so no drug is dropped
    // by date.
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
    // Taken before any drop, so the FirstDrug policy still knows the first ID after its position
    // is zeroed.
    const qint16 firstDrug = drugID.at(0);
    const int n = static_cast<int>(drugID.size() - 1);
    // One entry per position; a dropped position keeps an empty name and category text.
    m_nameTable = QStringList(n + 1);
    m_categoryTable = QStringList(n + 1);
    numberOfDrugsToCheck = static_cast<qint16>(n);
    // Dates count only when there is one for every position; a null date keeps its drug.
    const QList<QDate> lastDates = lastPrescribedDates.size() == n + 1 ? lastPrescribedDates : QList<QDate>(n + 1);

    RequireValidClassCode(ClassCode, firstDrug);

    InteractionRowSets rows;
    // One batch for the whole list, since the drop test below needs every washout period first.
    rows.readDrugs(drugID);
    // The program's clock, so that a check and the prescription it guards agree on today.
    const QDate today = Today::date();
    m_categoryIDTable = QList<QList<CategoryOfPosition>>(n + 1);
    for (int i = 0; i <= n; ++i) {
        const std::optional<QVariant> period = rows.washoutPeriod(drugID.at(i));
        const qint16 days = period ? VariantConvert::toInt16(*period) : 0;
        // Out of use for longer than its washout period; a last date on the cut-off day stays.
        if (lastDates.at(i).isValid() && lastDates.at(i) < today.addDays(-days)) {
            // Zeroing marks the position as dropped for the caller and every later pass. With a
            // 7-day washout, a last date 8 days ago falls before the cut-off and is dropped, while
            // one exactly 7 days ago stays. With no washout row, days is 0, so any valid date
            // before today drops the drug.
            drugID[i] = 0;
            continue;
        }
        m_nameTable[i] = rows.genericName(drugID.at(i));
        // Dropped positions make no marks, so the caption's length follows the number of kept
        // positions.
        mark(Progresso, QStringLiteral(".."));
        m_categoryTable[i] = rows.categories(drugID.at(i));
        if (!m_categoryTable.at(i).isEmpty()) {
            // The text splits into one entry per ID, so "3~12" gives 3 and 12; an empty text gives
            // no entries rather than one empty entry.
            for (const QString &text : m_categoryTable.at(i).split(QLatin1Char('~'))) {
                std::optional<qint16> id;
                try {
                    id = VariantConvert::toInt16(text);
                } catch (const DxoError &) {
                    // Raised again where the pass reaches this category.
                }
                // Kept even when the text is no number, so the result pass meets it at its
                // position.
                m_categoryIDTable[i].append({text, id});
            }
        }
        mark(Progresso, QStringLiteral("."));
    }

    // All drops are settled before these reads, so only kept drugs are asked for.
    readResultRows(rows, drugID, firstDrug);
    for (int i = 0; i <= n; ++i) {
        if (drugID.at(i) != 0)
            checkDrug(rows, drugID, i, firstDrug, Progresso);
    }
}

bool InteraxChecker::checked(qint16 drug, qint16 other, qint16 firstDrug) const
{
    // Compared by value, so a repeat of the first ID at a later position counts as the first drug
    // too.
    return m_policy == Policy::AllPairs || drug == firstDrug || other == firstDrug;
}

void InteraxChecker::readResultRows(InteractionRowSets &rows, const QList<qint16> &drugID, qint16 firstDrug) const
{
    // The drugs the result pass visits, and the categories of the positions each pair reaches
    // (a drug listed twice is asked for once).
    QList<qint16> kept;
    QList<qint16> categories;
    QList<qint16> categoriesOfFirst;
    for (qsizetype j = 0; j < drugID.size(); ++j) {
        if (drugID.at(j) == 0)
            continue;
        kept.append(drugID.at(j));
        for (const CategoryOfPosition &category : m_categoryIDTable.at(j)) {
            if (!category.id)
                continue;
            categories.append(*category.id);
            // Every position holding the first ID adds its categories; the other drugs are read
            // only against these.
            if (drugID.at(j) == firstDrug)
                categoriesOfFirst.append(*category.id);
        }
    }

    // The full square: every kept drug against every kept drug and every category of a kept
    // position.
    if (m_policy == Policy::AllPairs) {
        rows.readGeneralMessages(kept);
        rows.readDrugPairs(kept, kept);
        rows.readCategoryPairs(kept, categories);
        return;
    }
    // Only the pairs that hold the first drug, on either side.
    if (!kept.contains(firstDrug))
        return;
    QList<qint16> others = kept;
    others.removeAll(firstDrug);
    rows.readGeneralMessages({firstDrug});
    // This read holds the first drug with itself; the reverse read below leaves it out, so that
    // pair is not read twice.
    rows.readDrugPairs({firstDrug}, kept);
    rows.readDrugPairs(others, {firstDrug});
    rows.readCategoryPairs({firstDrug}, categories);
    rows.readCategoryPairs(others, categoriesOfFirst);
}

void InteraxChecker::checkDrug(const InteractionRowSets &rows, const QList<qint16> &drugID, int i, qint16 firstDrug,
                               ProgressLabel *progress)
{
    const qint16 drug = drugID.at(i);
    const QString &name = m_nameTable.at(i);

    if (m_policy == Policy::AllPairs || drug == firstDrug) {
        for (const QString &message : rows.generalMessages(drug)) {
            // Empty messages are stored and read, but make no line.
            if (!message.isEmpty())
                record({InteractionLine::Kind::General, name + QStringLiteral(": ") + message, {drug}});
        }
        mark(progress, QStringLiteral(".."));
    }

    const int n = static_cast<int>(drugID.size() - 1);
    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        // Dropped positions and pairs outside the policy are skipped without a mark; every checked
        // pair makes one ".." mark even when it has no rows.
        if (other == 0 || !checked(drug, other, firstDrug))
            continue;
        for (const InteractionRowSets::Interaction &row : rows.drugPair(drug, other)) {
            record({InteractionLine::Kind::DrugToDrug,
                    QStringLiteral("[") + name + QStringLiteral("] has a known interaction with the drug [") + row.name
                        + QStringLiteral("]: ") + row.info,
                    {drug, other}});
        }
        mark(progress, QStringLiteral(".."));
    }

    for (int j = 0; j <= n; ++j) {
        const qint16 other = drugID.at(j);
        if (other == 0 || !checked(drug, other, firstDrug))
            continue;
        for (const CategoryOfPosition &category : m_categoryIDTable.at(j)) {
            // The conversion runs before the own-position test, so a category text that is no
            // number raises here even at the drug's own position.
            const qint16 id = category.id ? *category.id : VariantConvert::toInt16(category.text);
            // A drug is never reported against its own categories.
            if (i == j)
                continue;
            // Each line carries the category ID, which InteraxCategoryIDRslt later returns in line
            // order.
            for (const InteractionRowSets::Interaction &row : rows.categoryPair(drug, id)) {
                record({InteractionLine::Kind::DrugToCategory,
                        QStringLiteral("[") + name + QStringLiteral("] has a known interaction with the category [")
                            + row.name + QStringLiteral("]: ") + row.info,
                        {drug}, id});
            }
        }
    }
    // The closing mark comes for every kept drug, whether or not any pair was checked.
    mark(progress, QStringLiteral("... "));
}

void InteraxChecker::resetResults()
{
    m_lines.clear();
    // Counts are kept by kind, so all three restart at 0 with the lines.
    m_counts.fill(0);
}

void InteraxChecker::record(const InteractionLine &line)
{
    // The arrays' counters are 16-bit: the 32,768th line of one kind overflows.
    int &count = m_counts.at(static_cast<std::size_t>(line.kind));
    // Tested before the append, so a line that would overflow is never stored.
    if (count == std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource);
    m_lines.append(line);
    ++count;
}

QStringList InteraxChecker::textsOf(InteractionLine::Kind kind) const
{
    QStringList texts;
    for (const InteractionLine &line : m_lines) {
        if (line.kind == kind)
            texts.append(line.text);
    }
    // A kind with no lines gives one empty string, never an empty list.
    return texts.isEmpty() ? QStringList{QString()} : texts;
}

QList<qint16> InteraxChecker::InteraxCategoryIDRslt() const
{
    QList<qint16> ids;
    for (const InteractionLine &line : m_lines) {
        if (line.kind == InteractionLine::Kind::DrugToCategory)
            ids.append(line.categoryID);
    }
    // With no category lines the list holds a single 0.
    return ids.isEmpty() ? QList<qint16>{0} : ids;
}

QList<QDate> InteraxChecker::datesFromText(const QString &lastPrescribedDates)
{
    QList<QDate> dates;
    // Empty text gives an empty list, which never counts as one date per position.
    if (lastPrescribedDates.isEmpty())
        return dates;
    // One date per comma-separated part, so three parts give three dates and match a three-drug
    // list.
    for (const QString &part : lastPrescribedDates.split(QLatin1Char(','))) {
        dates.append(VariantConvert::dateOfIsoText(part));
    }
    return dates;
}
