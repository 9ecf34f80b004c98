/*
 * Checks IndicatorColour::of against cells read through ParasiteChart from the Horses table. The
 * codes 0, 1 and 2 in a whole-number column give red, yellow and green; every other cell gives
 * white.
 */
#include "ChartTestDatabase.h"
#include "IndicatorColour.h"
#include "ParasiteChart.h"
#include "TestSqlite.h"

#include <gtest/gtest.h>

namespace {

using IndicatorColourTest = ChartDatabaseTest;

// The cells as the drug database gives them: a whole-number column and a TEXT one.
TEST_F(IndicatorColourTest, OnlyTheNumbersZeroOneAndTwoHaveAColour)
{
    // Replaces the Horses rows with nine cases, one row each, so that row i of both columns
    // matches case i and the parasite name printed when a check fails.
    runSqlScript(drugDatabase(), QStringLiteral(
        "ALTER TABLE Horses_Parasite_Chart ADD COLUMN Coded INTEGER;"
        "ALTER TABLE Horses_Parasite_Chart ADD COLUMN Texted TEXT;"
        "DELETE FROM Horses_Parasite_Chart;"
        "INSERT INTO Horses_Parasite_Chart (Parasite, Coded, Texted) VALUES"
        " ('zero', 0, NULL), ('one', 1, NULL), ('two', 2, NULL), ('three', 3, NULL), ('empty', NULL, NULL),"
        " ('text', NULL, 2), ('other text', NULL, 'two'), ('fraction', 2.5, NULL), ('minus', -1, NULL);"));
    const ParasiteChart chart = ParasiteChart::load(QStringLiteral("Horses"));
    const QVariantList coded = chart.cells(QStringLiteral("Coded"));
    const QVariantList texted = chart.cells(QStringLiteral("Texted"));
    ASSERT_EQ(coded.size(), 9);
    // SQLite stores the integer 2 in a TEXT column as text, so this case checks the string "2",
    // which gets white.
    ASSERT_EQ(texted.at(5).typeId(), QMetaType::QString); // the 2 went into a TEXT column as "2"

    const struct {
        QVariant cell;
        QColor colour;
    } cases[] = {
        {coded.at(0), QColor(255, 0, 0)},       {coded.at(1), QColor(255, 255, 0)},
        {coded.at(2), QColor(0, 255, 0)},       {coded.at(3), QColor(255, 255, 255)},
        {coded.at(4), QColor(255, 255, 255)},   {texted.at(5), QColor(255, 255, 255)},
        {texted.at(6), QColor(255, 255, 255)},  {coded.at(7), QColor(255, 255, 255)},
        {coded.at(8), QColor(255, 255, 255)},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(IndicatorColour::of(cases[i].cell), cases[i].colour) << chart.parasites().at(i).toStdString();
}

}
