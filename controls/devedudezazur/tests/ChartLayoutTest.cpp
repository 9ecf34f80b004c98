#include "ChartLayout.h"
#include "DxoError.h"
#include "DesignScale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct LayoutCase {
    const char *name;
    qint64 rows;
    qint64 rowsPerColumn;
    qint64 columns; // that hold rows
    qint64 width;
    qint64 height;
};

const LayoutCase Layouts[] = {
    {"5 rows: two columns wide all the same", 5, 20, 1, 5000, 2860},
    {"45 rows: three columns", 45, 20, 3, 7500, 7360},
    {"no rows", 0, 20, 0, 5000, 1360},
    {"exactly one full column", 20, 20, 1, 5000, 7360},
    {"one row into the second column", 21, 20, 2, 5000, 7360},
    {"12 rows at 30 a column", 12, 30, 1, 5000, 4960},
    {"3 rows at 1 a column", 3, 1, 3, 7500, 1660},
    {"1 row at 1 a column", 1, 1, 1, 5000, 1660},
};

TEST(ChartLayout, ColumnsAndTheRoomTheChartNeeds)
{
    for (const LayoutCase &c : Layouts) {
        SCOPED_TRACE(c.name);
        const ChartLayout layout(c.rows, c.rowsPerColumn);
        EXPECT_EQ(layout.columns(), c.columns);
        EXPECT_EQ(layout.width(), c.width);
        EXPECT_EQ(layout.height(), c.height);
    }
}

TEST(ChartLayout, RowsFillAColumnThenTheNext)
{
    struct Place {
        qint64 index;
        qint64 column;
        qint64 indicatorLeft;
        qint64 top;
        qint64 labelLeft;
    };
    // 45 rows at 20 a column: rows 1-20, 21-40 and 41-45 (indexes from 0 here).
    const ChartLayout long45(45, 20);
    for (const Place &p : {Place{0, 0, 120, 960, 400}, Place{19, 0, 120, 6660, 400}, Place{20, 1, 2620, 960, 2900},
                           Place{39, 1, 2620, 6660, 2900}, Place{40, 2, 5120, 960, 5400},
                           Place{44, 2, 5120, 2160, 5400}}) {
        SCOPED_TRACE(p.index);
        const ChartLayout::RowPlace place = long45.row(p.index);
        EXPECT_EQ(place.column, p.column);
        EXPECT_EQ(place.indicatorLeft, p.indicatorLeft);
        EXPECT_EQ(place.top, p.top);
        EXPECT_EQ(place.labelLeft, p.labelLeft);
    }
    // One row a column: each row at the top of a column of its own.
    const ChartLayout single(3, 1);
    for (qint64 i = 0; i < 3; ++i) {
        EXPECT_EQ(single.row(i).column, i);
        EXPECT_EQ(single.row(i).top, 960);
    }
}

TEST(ChartLayout, ALongTableMakesAWiderChartNotAnOverflow)
{
    // Far past what 16-bit twips could hold (13 columns, 104 rows a column).
    const ChartLayout wide(1'000'000, 20);
    EXPECT_EQ(wide.columns(), 50'000);
    EXPECT_EQ(wide.width(), 125'000'000);
    EXPECT_EQ(wide.row(999'999).indicatorLeft, 120 + 49'999 * 2500);
    const ChartLayout tall(3000, 3000);
    EXPECT_EQ(tall.height(), 3000 * 300 + 1360);
    // Beyond any widget, the pixels stop at the largest int rather than wrap.
    const ChartLayout huge(std::numeric_limits<int>::max(), 1);
    EXPECT_GT(huge.width(), std::numeric_limits<int>::max());
    EXPECT_EQ(DesignScale::fromTwips(huge.width()), std::numeric_limits<int>::max());
}

TEST(ChartLayout, FewerThanOneRowAColumnIsRefused)
{
    for (qint64 rowsPerColumn : {0, -1, -20}) {
        SCOPED_TRACE(rowsPerColumn);
        try {
            ChartLayout(5, rowsPerColumn);
            ADD_FAILURE() << "no error";
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), 5);
        }
        EXPECT_THROW(ChartLayout::requireRowsPerColumn(rowsPerColumn), DxoError);
    }
}

TEST(ChartLayout, AColumnIsAsWideAsItsWidestLabel)
{
    // Labels up to the design width keep the design columns; a longer one widens every column,
    // its label ending a gap before the next column's indicators.
    const ChartLayout design(45, 20, 2100);
    EXPECT_EQ(design.columnSpacing(), 2500);
    EXPECT_EQ(design.labelWidth(), 2100);
    EXPECT_EQ(design.width(), 7500);
    const ChartLayout wide(45, 20, 3000);
    EXPECT_EQ(wide.columnSpacing(), 3400);
    EXPECT_EQ(wide.labelWidth(), 3000);
    EXPECT_EQ(wide.width(), 3 * 3400);
    EXPECT_EQ(wide.row(20).indicatorLeft, 120 + 3400);
    EXPECT_LT(wide.row(0).labelLeft + wide.labelWidth(), wide.row(20).indicatorLeft);
    // One wide column is as wide as the design's two when it needs no more; two are as wide as both.
    EXPECT_EQ(ChartLayout(3, 20, 3000).width(), 5000);
    EXPECT_EQ(ChartLayout(3, 20, 4900).width(), 5300);
    EXPECT_EQ(ChartLayout(21, 20, 3000).width(), 2 * 3400);
}

}
