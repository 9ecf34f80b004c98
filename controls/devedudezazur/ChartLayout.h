#pragma once

#include <QtGlobal>

// Where the rows of an antiparasitic chart go and how much room the chart needs, in twips.
// Rows fill a column from the top and then start the next one to the right. A column is as
// wide as its widest label needs, and never narrower than the chart's design column, so no name
// runs into the next column. The chart is as wide as its columns, and at least two design
// columns wide: the room of the drug list and the legend above the rows. All arithmetic is
// 64-bit, so a long table makes a wider chart and never an overflow.
class ChartLayout {
public:
    static constexpr qint64 FirstRowTop = 960;
    static constexpr qint64 FirstColumnLeft = 120;
    static constexpr qint64 RowSpacing = 300;
    static constexpr qint64 ColumnSpacing = 2500;
    static constexpr qint64 IndicatorSize = 255; // the row indicators are circles of this diameter
    static constexpr qint64 LabelGap = 25;       // between a row's indicator and its label
    static constexpr qint64 LabelWidth = 3615; // of the hidden label the rows are made after
    static constexpr qint64 LabelHeight = 255;
    static constexpr qint64 BottomMargin = 400;
    static constexpr qint64 MinimumColumns = 2; // design columns
    // The program's chart window puts this many rows in a column; the control lets its host say.
    static constexpr int WindowRowsPerColumn = 20;

    struct RowPlace {
        qint64 column;        // from 0
        qint64 indicatorLeft;
        qint64 top;           // of indicator and label alike
        qint64 labelLeft;
    };

    // `rows` rows, `rowsPerColumn` to a column, labels of up to `widestLabel` twips; fewer than
    // one row per column is an error (Invalid procedure call or argument), as is a negative
    // number of rows.
    ChartLayout(qint64 rows, qint64 rowsPerColumn, qint64 widestLabel = 0);

    // The same refusal of fewer than one row per column, for a caller that checks before it reads rows.
    static void requireRowsPerColumn(qint64 rowsPerColumn);

    qint64 rows() const { return m_rows; }
    qint64 rowsPerColumn() const { return m_rowsPerColumn; }

    // From one column's indicators to the next one's.
    qint64 columnSpacing() const;
    // Of a row's label: up to the gap before the next column's indicators.
    qint64 labelWidth() const;
    // Place of row `index` (from 0).
    RowPlace row(qint64 index) const;
    // Columns that hold rows (0 for no rows).
    qint64 columns() const;
    // Room the chart needs: as wide as its columns and at least two design columns, as high as
    // its longest column.
    qint64 width() const;
    qint64 height() const;

private:
    qint64 m_rows;
    qint64 m_rowsPerColumn;
    qint64 m_widestLabel;
};
