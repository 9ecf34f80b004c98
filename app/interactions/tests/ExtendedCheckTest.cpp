// The whole-history check over a drug database and a client database of its own: each entry
// carries the prescriptions of the very drugs its result line concerns, also when the patient
// had two brands of one generic name.
#include "ExtendedCheck.h"
#include "KorbaseTestEnvironment.h"
#include "ProgressLabel.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"

#include <gtest/gtest.h>

namespace {

using InteractionListEntry::HistoryBlock;
using InteractionListEntry::Prescription;
using InteractionListEntry::Washout;

// Carprofen (3) and Carprofen (13): two brands under one generic name, both NSAIDs (10), with
// the same texts; Prednisolone (5), a corticosteroid (11), interacts with both.
const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (3, 'Carprofen', '', '', ''), (13, 'Carprofen', '', '', ''), (5, 'Prednisolone', '', '', '');"
    "INSERT INTO categories VALUES (10, 'NSAIDs'), (11, 'Corticosteroids');"
    "INSERT INTO drugsToCategories VALUES (3, 10), (13, 10), (5, 11);"
    "INSERT INTO generalInteractionMsgs VALUES (3, 'Watch the kidneys.'), (13, 'Watch the kidneys.');"
    "INSERT INTO interactionsDrugToDrug VALUES (5, 3, 'Ulcers.'), (5, 13, 'Ulcers.'), (3, 5, 'Ulcers, again.'),"
    " (13, 5, 'Ulcers, again.');"
    "INSERT INTO interactionsDrugToCategory VALUES (5, 10, 'NSAIDs and steroids.'), (3, 11, 'Steroids and NSAIDs.'),"
    " (13, 11, 'Steroids and NSAIDs.');";

// Patient 1 had drug 3 twice and drug 13 once, in between.
const char *const HistoryRows =
    "INSERT INTO patientHistory (HistoryId, PatientId, DrugId, StartDate, EndDate) VALUES"
    " (1, 1, 3, '2024-01-03', '2024-01-13'), (2, 1, 13, '2024-02-05', '2024-02-15'),"
    " (3, 1, 3, '2024-03-01', '2024-03-11');";

// One fixed locale is passed both to the check and to compose below, so expected and actual
// entries format dates alike, whatever the machine's locale.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

class ExtendedCheckTest : public ::testing::Test {
protected:
    // Each test gets fresh drug and client databases built from their schemas and the rows above,
    // plus prepared settings, before the check runs.
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(HistoryRows));
        SettingsSetup().PrepareSettingsKey();
    }

    KorbaseTestEnvironment env;
    // Collects the message boxes raised during the test; the last expectation requires that there
    // are none.
    RecordingMessageService messages;
};

}

TEST_F(ExtendedCheckTest, EachEntryShowsTheHistoryOfItsOwnDrugAlsoUnderASharedGenericName)
{
    MemoryProgressLabel progress;
    // Patient 1 is being prescribed drug 5, Prednisolone; the history adds Carprofen 3 and 13.
    const std::optional<WarningLists> lists = ExtendedCheck::run(1, 5, progress, UnitedStates);
    ASSERT_TRUE(lists.has_value());

    // Drug 3's block holds both of its prescriptions in HistoryId order (1, then 3). Drug 13's
    // block holds only HistoryId 2, although both drugs are named Carprofen.
    const HistoryBlock carprofen3{QStringLiteral("Carprofen"),
                                  {{QDate(2024, 1, 3), QDate(2024, 1, 13)}, {QDate(2024, 3, 1), QDate(2024, 3, 11)}}};
    const HistoryBlock carprofen13{QStringLiteral("Carprofen"), {{QDate(2024, 2, 5), QDate(2024, 2, 15)}}};
    // Prednisolone has no saved prescription for patient 1, so its block lists none.
    const HistoryBlock prednisolone{QStringLiteral("Prednisolone"), {}};
    // Expected entries go through the same compose, with washout left out and the same locale, so
    // the test compares content and order rather than formatting.
    const auto entry = [](const char *result, const QList<HistoryBlock> &blocks) {
        return InteractionListEntry::compose(QLatin1String(result), blocks, Washout::LeftOut, UnitedStates);
    };

    // The two general entries have identical result text and differ only in whose history they
    // carry: drug 3's first, then drug 13's.
    EXPECT_EQ(lists->general, (QStringList{entry("Carprofen: Watch the kidneys.", {carprofen3}),
                                           entry("Carprofen: Watch the kidneys.", {carprofen13})}));
    // Each drug-to-drug entry carries the first-named drug's block and then the other drug's. For
    // example, the second entry carries Prednisolone's block and then Carprofen 13's.
    EXPECT_EQ(lists->drugs,
              (QStringList{
                  entry("[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers.", {prednisolone, carprofen3}),
                  entry("[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers.", {prednisolone, carprofen13}),
                  entry("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers, again.",
                        {carprofen3, prednisolone}),
                  entry("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers, again.",
                        {carprofen13, prednisolone})}));
    // Prednisolone's NSAIDs row is expected twice with category ID 10. Each Carprofen's
    // Corticosteroids row is expected once with ID 11, carrying only that brand's block.
    EXPECT_EQ(lists->categories,
              (QList<WarningLists::CategoryRow>{
                  {entry("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids.", {prednisolone}), 10},
                  {entry("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids.", {prednisolone}), 10},
                  {entry("[Carprofen] has a known interaction with the category [Corticosteroids]: Steroids and NSAIDs.",
                         {carprofen3}),
                   11},
                  {entry("[Carprofen] has a known interaction with the category [Corticosteroids]: Steroids and NSAIDs.",
                         {carprofen13}),
                   11}}));
    // A successful check raises no message box.
    EXPECT_TRUE(messages.boxes().isEmpty());
}
