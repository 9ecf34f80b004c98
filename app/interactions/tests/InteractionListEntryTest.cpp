// The entries of the warning dialogs' lists, composed without a window: the exact texts of
// the three kinds of result, and which drugs a result names when a name holds ":" or "]".
#include "InteractionListEntry.h"
#include "InteractionListItems.h"
#include "InteractionResultDrugs.h"
#include "InteractionResults.h"
#include "WarningLists.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using InteractionListEntry::HistoryBlock;
using InteractionListEntry::Prescription;
using InteractionListEntry::Washout;
using InteractionResultDrugs::NamedDrug;

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QString Blanks(145, QLatin1Char(' '));
const QString Washed = QStringLiteral(
    "The suggested washout period for potentially interacting drugs has not been observed for this patient. "
    "Please refer to the drug info screen for more specific information.");

const QList<Prescription> CarprofenTwice{{QDate(2024, 1, 2), QDate(2024, 1, 12)}, {QDate(2024, 2, 1), QDate(2024, 2, 11)}};

struct EntryCase {
    const char *name;
    QString result;
    QList<HistoryBlock> blocks;
    Washout washout;
    QString expected;
};

class ListEntryText : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListEntryText, IsTheResultWashoutSentenceAndHistoryBlocks)
{
    const EntryCase &c = GetParam();
    EXPECT_EQ(InteractionListEntry::compose(c.result, c.blocks, c.washout, UnitedStates), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ListEntryText,
    ::testing::Values(
        EntryCase{"General", QStringLiteral("Carprofen: Watch the kidneys."),
                  {{QStringLiteral("Carprofen"), CarprofenTwice}}, Washout::Included,
                  QStringLiteral("Carprofen: Watch the kidneys.") + Blanks + QStringLiteral("\r\n") + Washed + Blanks
                      + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"
                                       "Start Date: 1/2/2024  End Date: 1/12/2024\r\n"
                                       "Start Date: 2/1/2024  End Date: 2/11/2024\r\n")},
        // Two blocks; the second after an empty line, without blanks; a drug never saved
        // for the patient keeps its heading.
        EntryCase{"DrugToDrug",
                  QStringLiteral("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers."),
                  {{QStringLiteral("Carprofen"), CarprofenTwice}, {QStringLiteral("Prednisolone"), {}}},
                  Washout::Included,
                  QStringLiteral("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers.") + Blanks
                      + QStringLiteral("\r\n") + Washed + Blanks
                      + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"
                                       "Start Date: 1/2/2024  End Date: 1/12/2024\r\n"
                                       "Start Date: 2/1/2024  End Date: 2/11/2024\r\n"
                                       "\r\nPrevious Prescriptions for Prednisolone:\r\n")},
        EntryCase{"Category",
                  QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids."),
                  {{QStringLiteral("Prednisolone"), {{QDate(2025, 12, 24), QDate(2026, 1, 3)}}}}, Washout::Included,
                  QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids.")
                      + Blanks + QStringLiteral("\r\n") + Washed + Blanks
                      + QStringLiteral("\r\nPrevious Prescriptions for Prednisolone:\r\n"
                                       "Start Date: 12/24/2025  End Date: 1/3/2026\r\n")},
        // The whole-history check leaves nothing out for washout: no sentence that says so.
        EntryCase{"ExtendedWithoutWashout", QStringLiteral("Carprofen: Watch the kidneys."),
                  {{QStringLiteral("Carprofen"), {CarprofenTwice.first()}}}, Washout::LeftOut,
                  QStringLiteral("Carprofen: Watch the kidneys.") + Blanks
                      + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"
                                       "Start Date: 1/2/2024  End Date: 1/12/2024\r\n")},
        // A stored date that could not be read shows empty, the line stays.
        EntryCase{"UnreadableDate", QStringLiteral("Carprofen: x"),
                  {{QStringLiteral("Carprofen"), {{QDate(2024, 1, 2), QDate()}}}}, Washout::LeftOut,
                  QStringLiteral("Carprofen: x") + Blanks
                      + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\nStart Date: 1/2/2024  End Date: \r\n")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListEntryText, DatesFollowTheLocalesShortFormWithTheYearInFull)
{
    const QString entry = InteractionListEntry::compose(
        QStringLiteral("A: b"), {{QStringLiteral("A"), {{QDate(2024, 3, 4), QDate(2024, 3, 14)}}}}, Washout::LeftOut,
        QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(entry.endsWith(QStringLiteral("Start Date: 04.03.2024  End Date: 14.03.2024\r\n")))
        << entry.toStdString();
}

TEST(ListEntryText, TheListShowsTheResultAndKeepsTheWholeEntryAndItsCategory)
{
    QListWidget list;
    const QString entry = InteractionListEntry::compose(QStringLiteral("[A] has a known interaction with the category [B]: c"),
                                                        {{QStringLiteral("A"), CarprofenTwice}}, Washout::Included,
                                                        UnitedStates);
    QListWidgetItem *row = InteractionListItems::addCategory(&list, entry, 11);
    EXPECT_EQ(row->text(), QStringLiteral("[A] has a known interaction with the category [B]: c"));
    EXPECT_EQ(InteractionListItems::entryText(row), entry);
    EXPECT_EQ(InteractionListItems::categoryID(row), 11);
}

// --- Which drugs a result names ------------------------------------------------------------

const QList<CheckedDrug> Checked{{3, QStringLiteral("Carprofen")},
                                 {8, QStringLiteral("Vitamin B: complex")},
                                 {9, QStringLiteral("Vitamin B")},
                                 {12, QStringLiteral("Factor [VIII]")},
                                 {5, QStringLiteral("Prednisolone")}};

struct NamesCase {
    const char *name;
    enum Kind { General, Pair, Category } kind;
    QString result;
    QList<NamedDrug> expected;
};

class ResultNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ResultNames, AreFoundAmongTheCheckedDrugs)
{
    const NamesCase &c = GetParam();
    QList<NamedDrug> found;
    switch (c.kind) {
    case NamesCase::General: found = {InteractionResultDrugs::ofGeneral(c.result, Checked)}; break;
    case NamesCase::Pair: found = InteractionResultDrugs::ofDrugPair(c.result, Checked); break;
    case NamesCase::Category: found = {InteractionResultDrugs::ofCategory(c.result, Checked)}; break;
    }
    ASSERT_EQ(found.size(), c.expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, c.expected[i].name) << i;
        EXPECT_EQ(found[i].id, c.expected[i].id) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultNames,
    ::testing::Values(
        NamesCase{"General", NamesCase::General, QStringLiteral("Carprofen: Watch the kidneys."),
                  {{QStringLiteral("Carprofen"), 3}}},
        // Cut at the first ":" this would be "Vitamin B", another drug of the check.
        NamesCase{"GeneralWithColon", NamesCase::General, QStringLiteral("Vitamin B: complex: Give with food."),
                  {{QStringLiteral("Vitamin B: complex"), 8}}},
        NamesCase{"GeneralShorterName", NamesCase::General, QStringLiteral("Vitamin B: Give with food."),
                  {{QStringLiteral("Vitamin B"), 9}}},
        NamesCase{"Pair", NamesCase::Pair,
                  QStringLiteral("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers."),
                  {{QStringLiteral("Carprofen"), 3}, {QStringLiteral("Prednisolone"), 5}}},
        NamesCase{"PairWithBrackets", NamesCase::Pair,
                  QStringLiteral("[Factor [VIII]] has a known interaction with the drug [Vitamin B: complex]: Bleeding]: x"),
                  {{QStringLiteral("Factor [VIII]"), 12}, {QStringLiteral("Vitamin B: complex"), 8}}},
        NamesCase{"CategoryWithBrackets", NamesCase::Category,
                  QStringLiteral("[Factor [VIII]] has a known interaction with the category [NSAIDs]: Bleeding."),
                  {{QStringLiteral("Factor [VIII]"), 12}}},
        // A name that is no drug of the check keeps the text where the name stands, without a drug.
        NamesCase{"GeneralUnknown", NamesCase::General, QStringLiteral("Meloxicam: x"), {{QStringLiteral("Meloxicam"), 0}}},
        NamesCase{"PairSecondUnknown", NamesCase::Pair,
                  QStringLiteral("[Factor [VIII]] has a known interaction with the drug [Meloxicam]: x"),
                  {{QStringLiteral("Factor [VIII]"), 12}, {QStringLiteral("Meloxicam"), 0}}},
        NamesCase{"PairUnknown", NamesCase::Pair,
                  QStringLiteral("[Meloxicam] has a known interaction with the drug [Aspirin]: x"),
                  {{QStringLiteral("Meloxicam"), 0}, {QStringLiteral("Aspirin"), 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The three lists of a check ------------------------------------------------------------

TEST(WarningLists, EachNonEmptyResultBecomesAnEntryWithTheHistoryOfItsDrugs)
{
    InteractionResults results;
    results.general = {QStringLiteral("Vitamin B: complex: Give with food."), QString()};
    results.drugs = {QStringLiteral("[Carprofen] has a known interaction with the drug [Factor [VIII]]: Bleeding.")};
    results.categories = {QStringLiteral("[Carprofen] has a known interaction with the category [Steroids]: a"),
                          QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: b"),
                          QStringLiteral("[Carprofen] has a known interaction with the category [Antibiotics]: c")};
    results.categoryIDs = {11, 10, 12};

    QList<qint16> asked;
    const auto history = [&asked](qint16 drug) {
        asked.append(drug);
        return drug == 3 ? CarprofenTwice : QList<Prescription>();
    };
    const WarningLists lists = WarningLists::build(results, Checked, history, Washout::Included, UnitedStates);

    ASSERT_EQ(lists.general.size(), 1);
    EXPECT_EQ(lists.general[0],
              InteractionListEntry::compose(results.general[0], {{QStringLiteral("Vitamin B: complex"), {}}},
                                            Washout::Included, UnitedStates));
    ASSERT_EQ(lists.drugs.size(), 1);
    EXPECT_EQ(lists.drugs[0], InteractionListEntry::compose(results.drugs[0],
                                                            {{QStringLiteral("Carprofen"), CarprofenTwice},
                                                             {QStringLiteral("Factor [VIII]"), {}}},
                                                            Washout::Included, UnitedStates));
    // Row k carries category k.
    ASSERT_EQ(lists.categories.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lists.categories[k].categoryID, results.categoryIDs[k]) << k;
        EXPECT_TRUE(lists.categories[k].entry.startsWith(results.categories[k] + Blanks)) << k;
    }
    EXPECT_EQ(asked, (QList<qint16>{8, 3, 12, 3, 5, 3}));
    EXPECT_FALSE(lists.isEmpty());
}

TEST(WarningLists, NoResultGivesEmptyListsAndReadsNoHistory)
{
    InteractionResults results{{QString()}, {QString()}, {QString()}, {0}};
    EXPECT_TRUE(results.isEmpty());
    bool read = false;
    const WarningLists lists =
        WarningLists::build(results, Checked, [&read](qint16) { read = true; return QList<Prescription>(); });
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_FALSE(read);
}

}
