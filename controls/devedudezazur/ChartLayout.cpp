/*
 * Computes twip positions from the row count, the rows per column and the widest label. The
 * constructor rejects fewer than one row per column, so the divisions below never divide by zero.
 * It also rejects negative row counts and clamps a negative label width to 0.
 */
#include "ChartLayout.h"

#include "DxoError.h"

#include <algorithm>

void ChartLayout::requireRowsPerColumn(qint64 rowsPerColumn)
{
    if (rowsPerColumn < 1) {
        throw DxoError(ErrorNumber::InvalidArgument, QStringLiteral("Devedudezazur"),
                       QStringLiteral("Invalid procedure call or argument: the chart needs at least one row per "
                                      "column, not %1.")
                           .arg(rowsPerColumn));
    }
}

ChartLayout::ChartLayout(qint64 rows, qint64 rowsPerColumn, qint64 widestLabel)
    : m_rows(rows), m_rowsPerColumn(rowsPerColumn), m_widestLabel(std::max<qint64>(widestLabel, 0))
{
    // Checked before any use of m_rowsPerColumn as a divisor.
    requireRowsPerColumn(rowsPerColumn);
    if (rows < 0) {
        throw DxoError(ErrorNumber::InvalidArgument, QStringLiteral("Devedudezazur"),
                       QStringLiteral("Invalid procedure call or argument: a chart of %1 rows.").arg(rows));
    }
}

qint64 ChartLayout::columnSpacing() const
{
    // The gap after a label is the one before the first column's indicators.
    return std::max(ColumnSpacing, IndicatorSize + LabelGap + m_widestLabel + FirstColumnLeft);
}

qint64 ChartLayout::labelWidth() const
{
    // With the design spacing of 2500, a label is 2500-255-25-120 = 2100 twips wide.
    return columnSpacing() - IndicatorSize - LabelGap - FirstColumnLeft;
}

ChartLayout::RowPlace ChartLayout::row(qint64 index) const
{
    // Row 25 at 20 rows per column sits in column 1: the indicator is at 120+2500 = 2620, the top
    // at 960+5×300 = 2460 and the label at 2620+280 = 2900.
    const qint64 column = index / m_rowsPerColumn;
    const qint64 indicatorLeft = FirstColumnLeft + column * columnSpacing();
    return {column, indicatorLeft, FirstRowTop + (index % m_rowsPerColumn) * RowSpacing,
            indicatorLeft + IndicatorSize + LabelGap};
}

qint64 ChartLayout::columns() const
{
    // Rounds up: 41 rows at 20 per column take 3 columns, and 0 rows take 0.
    return m_rows / m_rowsPerColumn + (m_rows % m_rowsPerColumn != 0 ? 1 : 0);
}

qint64 ChartLayout::width() const
{
    // Wider labels widen the columns that hold rows, not the room the header needs.
    return std::max(MinimumColumns * ColumnSpacing, columns() * columnSpacing());
}

qint64 ChartLayout::height() const
{
    // Only the fullest column counts: 45 rows at 20 per column give 20×300+960+400 = 7360 twips,
    // and 0 rows give 1360.
    return std::min(m_rows, m_rowsPerColumn) * RowSpacing + FirstRowTop + BottomMargin;
}
