/*
 * Tests the table behind each chart kind: which kind names ChartKinds accepts and the query each
 * one yields, the order in which ParasiteChart reads rows and drugs, how cells are looked up by
 * drug name, and which failures come before any SQL runs and which after. The fixture tables are
 * the ones ChartRows builds.
 */
#include "ChartKinds.h"
#include "ChartTestDatabase.h"
#include "DxoError.h"
#include "ParasiteChart.h"
#include "TestSqlite.h"

#include <gtest/gtest.h>

namespace {

using ParasiteChartTest = ChartDatabaseTest;

TEST(ChartKinds, TheSevenKindsNameTheirTablesAndNothingElseDoes)
{
    EXPECT_EQ(ChartKinds::all(), (QStringList{"Cats", "Cattle", "Dogs", "Horses", "Poultry", "Sheep", "Swine"}));
    for (const QString &kind : ChartKinds::all())
        EXPECT_EQ(ParasiteChart::query(kind), QStringLiteral("Select * From ") + kind + QStringLiteral("_Parasite_Chart"));
    // The table's name ignores letter case in the database; the query spells it as the list does.
    EXPECT_EQ(ParasiteChart::query(QStringLiteral("dOGS")), QStringLiteral("Select * From Dogs_Parasite_Chart"));

    // Near misses are refused with error 5: an empty name, a singular, a trailing space or
    // newline, an appended statement, the table's own name and an unrelated table name.
    for (const char *text : {"", "Dog", "Dogs ", "Dogs; DROP TABLE x", "Dogs_Parasite_Chart", "Dogs_Parasite_Chart --",
                             "x", "Cats\n"}) {
        SCOPED_TRACE(text);
        try {
            ParasiteChart::query(QLatin1String(text));
            ADD_FAILURE() << "accepted";
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), 5);
            // The description carries the rejected text, so the caller can see what was given.
            EXPECT_TRUE(error.description().contains(QLatin1String(text)));
        }
    }
}

TEST_F(ParasiteChartTest, RowsComeInStoredOrderAndARowWithoutANameHasAnEmptyOne)
{
    const ParasiteChart chart = ParasiteChart::load(QStringLiteral("Sheep"));
    EXPECT_EQ(chart.rowCount(), 4);
    // The third row's NULL name comes back as an empty string, which keeps names lined up with
    // cells by position.
    EXPECT_EQ(chart.parasites(), (QStringList{"Ticks", "Fleas", "", "Mites"}));
    EXPECT_EQ(chart.drugs(), QStringList{"Ivermectin"});
    // Cells keep their stored values and row order, the 3 included.
    EXPECT_EQ(chart.cells(QStringLiteral("Ivermectin")), (QVariantList{2, 0, 1, 3}));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ParasiteChartTest, EveryColumnButExactlyParasiteIsADrugInColumnOrder)
{
    const ParasiteChart swine = ParasiteChart::load(QStringLiteral("Swine"));
    // "PARASITE" is not "Parasite": listed as a drug; its texts are still the rows' names, found
    // by name as every field is.
    EXPECT_EQ(swine.drugs(), (QStringList{"Drug A", "PARASITE", "Drug B"}));
    EXPECT_EQ(swine.parasites(), (QStringList{"Mange", "Lice"}));
    // Drug B's cells follow the rows, 0 for Mange and 2 for Lice, even though the name column lies
    // between the drugs.
    EXPECT_EQ(swine.cells(QStringLiteral("Drug B")), (QVariantList{0, 2}));

    const ParasiteChart dogs = ParasiteChart::load(QStringLiteral("Dogs"));
    EXPECT_EQ(dogs.drugs(), (QStringList{"Alpha", "Beta"}));
    // All 45 generated rows load, from first to last in insert order.
    EXPECT_EQ(dogs.rowCount(), 45);
    EXPECT_EQ(dogs.parasites().first(), QStringLiteral("Dog 1"));
    EXPECT_EQ(dogs.parasites().last(), QStringLiteral("Dog 45"));
}

TEST_F(ParasiteChartTest, ATableWithoutRowsStillListsItsDrugs)
{
    const ParasiteChart cattle = ParasiteChart::load(QStringLiteral("Cattle"));
    // An empty table still yields its column names, so the drug list can be filled even when there
    // are no rows to colour.
    EXPECT_EQ(cattle.rowCount(), 0);
    EXPECT_TRUE(cattle.parasites().isEmpty());
    EXPECT_EQ(cattle.drugs(), (QStringList{"Levamisole", "Albendazole"}));
    EXPECT_TRUE(cattle.cells(QStringLiteral("Levamisole")).isEmpty());
}

TEST_F(ParasiteChartTest, CellsAreFoundByTheDrugsNameAndAnUnknownNameIsAnError)
{
    const ParasiteChart chart = ParasiteChart::load(QStringLiteral("Sheep"));
    // Drug lookup ignores letter case.
    EXPECT_EQ(chart.cells(QStringLiteral("IVERMECTIN")), chart.cells(QStringLiteral("Ivermectin")));
    try {
        chart.cells(QStringLiteral("Praziquantel"));
        ADD_FAILURE() << "no error";
    } catch (const DxoError &error) {
        // An unknown drug gives FieldNotFound, which differs from the error 5 given for an unknown
        // kind.
        EXPECT_EQ(error.number(), ErrorNumber::FieldNotFound);
    }
}

TEST_F(ParasiteChartTest, AnUnknownKindRunsNoSql)
{
    // Had the text reached the database, the statement would have failed with a database box
    // (or, on a writable connection, dropped the table).
    EXPECT_THROW(ParasiteChart::load(QStringLiteral("Dogs; DROP TABLE x")), DxoError);
    // An empty kind is refused in the same way.
    EXPECT_THROW(ParasiteChart::load(QString()), DxoError);
    EXPECT_TRUE(messages.boxes().isEmpty());
    // Table x still answers, so the appended DROP never ran.
    EXPECT_NO_THROW(runSqlScript(drugDatabase(), QStringLiteral("SELECT y FROM x;")));
}

TEST_F(ParasiteChartTest, AMissingTableShowsTheDatabaseBoxAndThenFails)
{
    try {
        ParasiteChart::load(QStringLiteral("Poultry"));
        ADD_FAILURE() << "no error";
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), ErrorNumber::ClosedObject);
    }
    // Exactly one box, the database's, is shown before the error is thrown, and its prompt carries
    // the failing query.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")));
    EXPECT_TRUE(messages.boxes().first().prompt.contains(QStringLiteral("Select * From Poultry_Parasite_Chart")));
}

}
