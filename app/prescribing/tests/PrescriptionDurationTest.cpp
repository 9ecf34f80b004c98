// What print-and-save works out before anything is checked, printed or stored: the empty
// fields, the end date of a duration, the drugs of the interaction check and the row stored.
#include "HistoryMerge.h"
#include "HistoryTestSupport.h"
#include "KorbaseTestEnvironment.h"
#include "PrescriptionDuration.h"
#include "PrescriptionRecord.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Refusal = PrescriptionDuration::EndDate::Refusal;

// A fixed start keeps every expected end date a constant; with "1.5/2.5" Weeks, for example, 1.5 /
// 2.5 = 0.6 weeks, and 0.6 × 7 = 4.2 days, which rounds to 4 and gives 8 March.
const QDate Start(2024, 3, 4);
// An explicit US locale makes the TooLate message show 12/31/9999, whatever the machine's own
// locale is.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// One row of the table: the amount and unit texts as typed, the refusal expected, and the end
// date, which is compared only when nothing is refused.
struct DurationCase {
    const char *amount;
    const char *unit;
    Refusal refusal;
    QDate end; // when not refused
};

// Durations from 4 March 2024 (a leap year): factor × amount in days, a half to the even day.
const DurationCase Durations[] = {
    {"2", "Weeks", Refusal::None, QDate(2024, 3, 18)},
    {"1", "Months", Refusal::None, QDate(2024, 4, 4)},     // 31 days, not a calendar month
    {"1", "Years", Refusal::None, QDate(2025, 3, 4)},      // 365 days
    {"10", "Days", Refusal::None, QDate(2024, 3, 14)},
    {"3/2", "Days", Refusal::None, QDate(2024, 3, 6)},     // 1.5 → 2
    {"5/2", "Days", Refusal::None, QDate(2024, 3, 6)},     // 2.5 → 2
    {"1/2", "Days", Refusal::None, QDate(2024, 3, 4)},     // 0.5 → 0
    {"12", "Hours", Refusal::None, QDate(2024, 3, 5)},     // 12 × 0.041667 = 0.500004 → 1
    {"36", "Hours", Refusal::None, QDate(2024, 3, 6)},
    {"90", "Minutes", Refusal::None, QDate(2024, 3, 4)},
    {"1/2/3", "Days", Refusal::None, QDate(2024, 3, 4)},   // the third part is left out
    {"1.5", "Weeks", Refusal::None, QDate(2024, 3, 14)},   // 10.5 → 10
    {"1.5/2.5", "Weeks", Refusal::None, QDate(2024, 3, 8)}, // 4.2 → 4
    {".5", "Weeks", Refusal::None, QDate(2024, 3, 8)},     // 3.5 → 4
    {"2.", "Days", Refusal::None, QDate(2024, 3, 6)},
    {"0", "Days", Refusal::None, QDate(2024, 3, 4)},
    {"2915", "Years", Refusal::None, QDate(2024, 3, 4).addDays(2915 * 365)},
    // Units go by their exact text.
    {"2", "days", Refusal::Unit, {}},
    {"2", "Day", Refusal::Unit, {}},
    {"2", " Days", Refusal::Unit, {}},
    {"2", "", Refusal::Unit, {}},
    // Texts the key filter lets through, or that were pasted.
    {"1/", "Days", Refusal::Amount, {}},
    {"/2", "Days", Refusal::Amount, {}},
    {"/", "Days", Refusal::Amount, {}},
    {"1/0", "Days", Refusal::Amount, {}},
    {"1/0.0", "Days", Refusal::Amount, {}},
    {".", "Days", Refusal::Amount, {}},
    {"./2", "Days", Refusal::Amount, {}},
    {" ", "Days", Refusal::Amount, {}},
    {"-3", "Days", Refusal::Amount, {}},
    {"+3", "Days", Refusal::Amount, {}},
    {"1e3", "Days", Refusal::Amount, {}},
    {"1,5", "Days", Refusal::Amount, {}},
    {"ten", "Days", Refusal::Amount, {}},
    {"1..5", "Days", Refusal::Amount, {}},
    {"inf", "Days", Refusal::Amount, {}},
    {"nan", "Days", Refusal::Amount, {}},
    {"\xd9\xa3", "Days", Refusal::Amount, {}}, // an Arabic-Indic three
    // Past the last day a date can have.
    {"8000", "Years", Refusal::TooLate, {}},
    {"99999999999999999999999999", "Minutes", Refusal::TooLate, {}},
};

// The amount is decoded as UTF-8 so that the Arabic-Indic digit arrives as one character. Each
// refused case must also leave the date invalid, so no caller can take a date from a refused text.
TEST(PrescriptionDuration, EndDatesFromAFixedStartAndTheRefusedTexts)
{
    for (const DurationCase &c : Durations) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.unit);
        const auto result = PrescriptionDuration::endDate(Start, QString::fromUtf8(c.amount), QLatin1String(c.unit));
        EXPECT_EQ(result.refusal, c.refusal);
        if (c.refusal == Refusal::None)
            EXPECT_EQ(result.date, c.end);
        else
            EXPECT_FALSE(result.date.isValid());
    }
}

// From 20 December 9999, 11 days land on 31 December 9999, the last day endDate accepts; 12 days
// would reach 1 January 10000, so they are refused as TooLate rather than returned.
TEST(PrescriptionDuration, TheLastDayIsTheLimit)
{
    const QDate lateStart(9999, 12, 20);
    EXPECT_EQ(PrescriptionDuration::endDate(lateStart, QStringLiteral("11"), QStringLiteral("Days")).date,
              QDate(9999, 12, 31));
    EXPECT_EQ(PrescriptionDuration::endDate(lateStart, QStringLiteral("12"), QStringLiteral("Days")).refusal,
              Refusal::TooLate);
}

// Exact halves go to the even neighbour (0.5 → 0, 2.5 → 2, 3.5 → 4). Anything above a half rounds
// up, even 0.500004 from 12 hours, and anything below rounds down, even 2.4999; whole values pass
// unchanged.
TEST(PrescriptionDuration, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {0.500004, 1}, {0.499, 0},
                                               {2.4999, 2}, {7, 7}, {0, 0}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(PrescriptionDuration::roundHalfEven(value), rounded) << value;
}

// The lines are joined with CR LF. Only the TooLate text holds a date, formatted in the locale it
// is given, so the other two calls pass no locale.
TEST(PrescriptionDuration, RefusalMessages)
{
    EXPECT_EQ(PrescriptionDuration::refusalMessage(Refusal::Unit),
              QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                             "It is most likely because of an invalid unit to calculate against.\r\n"
                             "Please select one of the valid values from the drop down box."));
    EXPECT_EQ(PrescriptionDuration::refusalMessage(Refusal::Amount),
              QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                             "The time period is not a number.\r\n"
                             "Please enter a whole number, a decimal or a fraction, such as 10, 1.5 or 1/2."));
    EXPECT_EQ(PrescriptionDuration::refusalMessage(Refusal::TooLate, UnitedStates),
              QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                             "The end date would fall after 12/31/9999.\r\n"
                             "Please enter a shorter time period."));
}

// The fields are checked in the order give, times, period, and the first empty one is named: "",
// "1", "1" names the dose. Only an empty text counts as empty, so three single blanks give no
// message.
TEST(PrescriptionDuration, TheFirstEmptyAmountIsNamed)
{
    const QString dose = QStringLiteral("The dosage amount field is empty. Please be sure to fill out all fields.");
    const QString frequency = QStringLiteral("The frequency field is empty. Please be sure to fill out all fields.");
    const QString period = QStringLiteral("The time period field is empty. Please be sure to fill out all fields.");
    const struct {
        const char *give, *times, *period;
        std::optional<QString> message;
    } cases[] = {
        {"", "", "", dose}, {"1", "", "", frequency}, {"1", "1", "", period}, {"", "1", "1", dose},
        {" ", " ", " ", std::nullopt}, // a blank counts as filled
        {"1", "1", "1", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PrescriptionDuration::emptyFieldMessage(QLatin1String(c.give), QLatin1String(c.times),
                                                          QLatin1String(c.period)),
                  c.message);
    }
}

// --- The drugs of the interaction check ----------------------------------------------------

using Row = PatientHistory::Row;
using Drug = HistoryMerge::Drug;

// merge(5, newEnd, history) puts the drug being prescribed first, then each other drug once in the
// order first seen, each with its latest end date. A history row of drug 5 ending later (30 June
// against 14 March) replaces newEnd while an earlier one does not, and drug ID 0 is kept as a real
// drug.
TEST(HistoryMerge, EachDrugOnceAtItsFirstPlaceWithItsLatestEndDate)
{
    const QDate newEnd(2024, 3, 14);
    const struct {
        const char *name;
        QList<Row> history;
        QList<Drug> merged;
    } cases[] = {
        {"no history", {}, {{5, newEnd}}},
        {"one other drug three times",
         {{3, {}, QDate(2024, 1, 10)}, {3, {}, QDate(2024, 2, 1)}, {3, {}, QDate(2024, 1, 20)}},
         {{5, newEnd}, {3, QDate(2024, 2, 1)}}},
        {"only the drug being prescribed", {{5, {}, QDate(2023, 1, 1)}}, {{5, newEnd}}},
        {"the drug being prescribed ending later before",
         {{7, {}, QDate(2024, 1, 1)}, {5, {}, QDate(2024, 6, 30)}, {7, {}, QDate(2023, 1, 1)}},
         {{5, QDate(2024, 6, 30)}, {7, QDate(2024, 1, 1)}}},
        {"first-seen order",
         {{9, {}, QDate(2024, 1, 1)}, {3, {}, QDate(2024, 1, 1)}, {9, {}, QDate(2024, 1, 2)}, {0, {}, QDate(2024, 1, 3)}},
         {{5, newEnd}, {9, QDate(2024, 1, 2)}, {3, QDate(2024, 1, 1)}, {0, QDate(2024, 1, 3)}}},
        // A row naming no drug takes no place; an end date that could not be read wins,
        // so the drug is never taken for one out of use.
        {"rows without a drug or a date",
         {{std::nullopt, {}, QDate(2024, 1, 1)}, {3, {}, QDate(2024, 1, 1)}, {3, {}, QDate()}, {3, {}, QDate(2024, 5, 1)}},
         {{5, newEnd}, {3, QDate()}}},
    };
    // Every case prescribes drug 5 ending on newEnd, so only the history differs from case to
    // case.
    for (const auto &c : cases)
        EXPECT_EQ(HistoryMerge::merge(5, newEnd, c.history), c.merged) << c.name;
}

// --- The row stored ------------------------------------------------------------------------

TEST(PrescriptionRecord, TheStatementKeepsItsColumnsAndQuotesEveryText)
{
    // The fields are patient 12, drug 5, then the start and end dates, the vet comments and the
    // prescription text. The expected statement writes dates as yyyy-MM-dd and doubles each single
    // quote. The comments lose their two leading blanks and end with one blank instead of two,
    // while the prescription text keeps its markup unchanged.
    const PrescriptionRecord record{12, 5, QDate(2024, 3, 4), QDate(2024, 3, 14), QStringLiteral("  O'Brien said  "),
                                    QStringLiteral("Give <i>Carprofen</i>'s tablets")};
    EXPECT_EQ(record.insertStatement(),
              QStringLiteral("INSERT INTO patientHistory (PatientID,DrugID,StartDate,EndDate,VetComments,PrescriptionText) "
                             "VALUES (12,5,'2024-03-04','2024-03-14','O''Brien said ','Give <i>Carprofen</i>''s tablets')"));
}

// Builds the clients database from its schema, prepares the settings key and records message
// boxes. store() then writes to a real SQLite file, which HistoryTest::history reads back on a
// connection of its own.
TEST(PrescriptionRecord, StoredTextsReadBackAsTyped)
{
    KorbaseTestEnvironment env;
    env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString());
    SettingsSetup().PrepareSettingsKey();
    RecordingMessageService messages;
    // A comment that would end the SQL string and begin another statement if it were not quoted;
    // it must come back as part of the stored comment.
    const QString quote = QStringLiteral("'); DELETE FROM patientHistory; --");
    const PrescriptionRecord record{12, 5, QDate(2024, 3, 4), QDate(2024, 3, 14), QStringLiteral("  ") + quote,
                                    QStringLiteral("It's <b>one</b>")};
    // Storing the same record twice must add two rows, and both must still be in the table
    // afterwards.
    ASSERT_TRUE(record.store());
    ASSERT_TRUE(record.store());
    const auto rows = HistoryTest::history(env.programFile(QStringLiteral("qelclients.mdb")));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"12", "5", "2024-03-04", "2024-03-14", quote + " ", "It's <b>one</b>"}));
    // No message box was raised, so neither call to store() reported an error to the user.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
