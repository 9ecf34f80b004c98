// The entries of the warning dialogs' lists, composed without a window: the exact texts of
// the three kinds of result, and the history blocks of the drugs each result line concerns,
// whatever their names hold and whichever other drug shares them.
#include "InteractionListEntry.h"
#include "InteractionListItems.h"
#include "InteractionResults.h"
#include "WarningLists.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using InteractionListEntry::HistoryBlock;
using InteractionListEntry::Prescription;
using InteractionListEntry::Washout;

// The United States locale gives month/day/year with the year in full, so QDate(2024, 1, 2) reads
// "1/2/2024" in the expected texts.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
// Compose pads the result line with 145 spaces, and the washout sentence too when it is included;
// later history blocks get no padding.
const QString Blanks(145, QLatin1Char(' '));
// Compose puts this sentence on its own line after the result, only for Washout::Included; the
// LeftOut cases go straight from the result to the first heading.
const QString Washed = QStringLiteral(
    "The suggested washout period for potentially interacting drugs has not been observed for this patient. "
    "Please refer to the drug info screen for more specific information.");

// Two prescriptions that several cases share; compose lists them in this order, one "Start Date
// ... End Date" line each.
const QList<Prescription> CarprofenTwice{{QDate(2024, 1, 2), QDate(2024, 1, 12)}, {QDate(2024, 2, 1), QDate(2024, 2, 11)}};

// One row of the parameterised test; the lambda at the end of the instantiation turns `name` into
// the test's name.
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
    // The whole entry must match byte for byte, padding and "\r\n" line ends included.
    EXPECT_EQ(InteractionListEntry::compose(c.result, c.blocks, c.washout, UnitedStates), c.expected);
}

// Layout traced from the expected texts: result, Blanks, "\r\n", then with washout the sentence,
// Blanks, "\r\n", then for each block a "Previous Prescriptions for X:\r\n" heading and one dated
// line per prescription; each block after the first starts with an extra "\r\n".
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

// The German short date form is day.month; 4 March 2024 must show as "04.03.2024", with the year
// in four digits.
TEST(ListEntryText, DatesFollowTheLocalesShortFormWithTheYearInFull)
{
    const QString entry = InteractionListEntry::compose(
        QStringLiteral("A: b"), {{QStringLiteral("A"), {{QDate(2024, 3, 4), QDate(2024, 3, 14)}}}}, Washout::LeftOut,
        QLocale(QLocale::German, QLocale::Germany));
    // Only the last line is compared; the whole entry is printed when it fails.
    EXPECT_TRUE(entry.endsWith(QStringLiteral("Start Date: 04.03.2024  End Date: 14.03.2024\r\n")))
        << entry.toStdString();
}

// A category row keeps three things apart: the shown text, the full composed entry and the
// category ID.
TEST(ListEntryText, TheListShowsTheResultAndKeepsTheWholeEntryAndItsCategory)
{
    QListWidget list;
    const QString entry = InteractionListEntry::compose(QStringLiteral("[A] has a known interaction with the category [B]: c"),
                                                        {{QStringLiteral("A"), CarprofenTwice}}, Washout::Included,
                                                        UnitedStates);
    QListWidgetItem *row = InteractionListItems::addCategory(&list, entry, 11);
    // The row shows only the result line, without the padding, the washout sentence or the
    // history.
    EXPECT_EQ(row->text(), QStringLiteral("[A] has a known interaction with the category [B]: c"));
    EXPECT_EQ(InteractionListItems::entryText(row), entry);
    EXPECT_EQ(InteractionListItems::categoryID(row), 11);
}

// --- The three lists of a check ------------------------------------------------------------

using Kind = InteractionLine::Kind;

// Names that hold ":" and "]", one a prefix of another, and two brands of one generic name.
const QHash<qint16, QString> Checked{{3, QStringLiteral("Carprofen")},
                                 {8, QStringLiteral("Vitamin B: complex")},
                                 {9, QStringLiteral("Vitamin B")},
                                 {12, QStringLiteral("Factor [VIII]")},
                                 {5, QStringLiteral("Prednisolone")},
                                 {13, QStringLiteral("Carprofen")}};

// Each drug's saved prescriptions: its own dates, so that a block shows whose they are.
QList<Prescription> savedOf(qint16 drug)
{
    // Prescriptions run from the drug's ID as the day in January to the same day in February; drug
    // 13 gives 1/13/2024 to 2/13/2024. Every ID used here is at most 13, so each date is valid.
    return {{QDate(2024, 1, drug), QDate(2024, 2, drug)}};
}

// The drug names come from the line's IDs through Checked, not from its text. "Vitamin B: complex"
// holds a colon and "Factor [VIII]" holds brackets, yet each still gets its own block.
TEST(WarningLists, EachResultLineBecomesAnEntryWithTheHistoryOfTheDrugsItConcerns)
{
    InteractionResults results;
    results.lines = {
        {Kind::General, QStringLiteral("Vitamin B: complex: Give with food."), {8}},
        {Kind::DrugToDrug, QStringLiteral("[Carprofen] has a known interaction with the drug [Factor [VIII]]: Bleeding."), {3, 12}},
        {Kind::DrugToCategory, QStringLiteral("[Carprofen] has a known interaction with the category [Steroids]: a"), {3}, 11},
        {Kind::General, QStringLiteral("Vitamin B: Give with food."), {9}},
        {Kind::DrugToCategory, QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: b"), {5}, 10},
        {Kind::DrugToCategory, QStringLiteral("[Carprofen] has a known interaction with the category [Antibiotics]: c"), {13}, 12},
    };
    // Records every drug ID whose history is asked for, in order, so the test can see the order of
    // reads and any repeats.
    QList<qint16> asked;
    const auto history = [&asked](qint16 drug) {
        asked.append(drug);
        return savedOf(drug);
    };
    // Each line is sent by its kind to one of three lists. Each list keeps the order of the lines.
    const WarningLists lists = WarningLists::build(results, Checked, history, Washout::Included, UnitedStates);

    // Expected entries are composed with the same washout and locale, so the test checks only
    // which blocks each line gets.
    const auto entry = [](const InteractionLine &line, const QList<HistoryBlock> &blocks) {
        return InteractionListEntry::compose(line.text, blocks, Washout::Included, UnitedStates);
    };
    EXPECT_EQ(lists.general,
              (QStringList{entry(results.lines[0], {{QStringLiteral("Vitamin B: complex"), savedOf(8)}}),
                           entry(results.lines[3], {{QStringLiteral("Vitamin B"), savedOf(9)}})}));
    // A drug-to-drug line gets one block per drug, in the order of the line's IDs.
    EXPECT_EQ(lists.drugs, QStringList{entry(results.lines[1], {{QStringLiteral("Carprofen"), savedOf(3)},
                                                                 {QStringLiteral("Factor [VIII]"), savedOf(12)}})});
    // Each category row keeps its line's category; the category gets no block.
    EXPECT_EQ(lists.categories,
              (QList<WarningLists::CategoryRow>{
                  {entry(results.lines[2], {{QStringLiteral("Carprofen"), savedOf(3)}}), 11},
                  {entry(results.lines[4], {{QStringLiteral("Prednisolone"), savedOf(5)}}), 10},
                  {entry(results.lines[5], {{QStringLiteral("Carprofen"), savedOf(13)}}), 12}}));
    EXPECT_EQ(asked, (QList<qint16>{8, 3, 12, 3, 9, 5, 13}));
    EXPECT_FALSE(lists.isEmpty());
}

// Two brands of one generic name: the same name in the texts, each line with its own drug's
// prescriptions.
TEST(WarningLists, DrugsOfOneGenericNameEachShowTheirOwnHistory)
{
    // Drugs 3 and 13 are both named Carprofen in Checked, so no text can tell them apart; only the
    // IDs on each line do.
    InteractionResults results;
    results.lines = {
        {Kind::General, QStringLiteral("Carprofen: Watch the kidneys."), {13}},
        {Kind::General, QStringLiteral("Carprofen: Watch the kidneys."), {3}},
        {Kind::DrugToDrug, QStringLiteral("[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers."), {5, 13}},
        {Kind::DrugToDrug, QStringLiteral("[Carprofen] has a known interaction with the drug [Carprofen]: Twice."), {3, 13}},
        {Kind::DrugToCategory, QStringLiteral("[Carprofen] has a known interaction with the category [Steroids]: a"), {13}, 11},
    };
    // savedOf is passed straight in as the history function.
    const WarningLists lists = WarningLists::build(results, Checked, savedOf, Washout::LeftOut, UnitedStates);

    const QString carprofen = QStringLiteral("Carprofen");
    const auto entry = [](const InteractionLine &line, const QList<HistoryBlock> &blocks) {
        return InteractionListEntry::compose(line.text, blocks, Washout::LeftOut, UnitedStates);
    };
    // ASSERT stops the test here, so the indexes into general further down are valid.
    ASSERT_EQ(lists.general, (QStringList{entry(results.lines[0], {{carprofen, savedOf(13)}}),
                                          entry(results.lines[1], {{carprofen, savedOf(3)}})}));
    EXPECT_EQ(lists.drugs,
              (QStringList{entry(results.lines[2], {{QStringLiteral("Prednisolone"), savedOf(5)}, {carprofen, savedOf(13)}}),
                           entry(results.lines[3], {{carprofen, savedOf(3)}, {carprofen, savedOf(13)}})}));
    EXPECT_EQ(lists.categories,
              (QList<WarningLists::CategoryRow>{{entry(results.lines[4], {{carprofen, savedOf(13)}}), 11}}));
    // What the user reads: drug 13's dates under the first general line, drug 3's under the second.
    EXPECT_TRUE(lists.general[0].endsWith(QStringLiteral("Start Date: 1/13/2024  End Date: 2/13/2024\r\n")));
    EXPECT_TRUE(lists.general[1].endsWith(QStringLiteral("Start Date: 1/3/2024  End Date: 2/3/2024\r\n")));
}

TEST(WarningLists, NoResultGivesEmptyListsAndReadsNoHistory)
{
    const InteractionResults results;
    EXPECT_TRUE(results.isEmpty());
    bool read = false;
    // Washout and locale are left out of this call, so build has defaults for both.
    const WarningLists lists =
        WarningLists::build(results, Checked, [&read](qint16) { read = true; return QList<Prescription>(); });
    EXPECT_TRUE(lists.isEmpty());
    // With no lines, the history function is never called.
    EXPECT_FALSE(read);
}

}
