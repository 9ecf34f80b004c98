/*
 * Reads a kind's chart table into a ParasiteChart that holds copies of its field names, parasite
 * labels and row values, so it no longer needs the recordset. load makes the SQL through
 * ChartKinds and runs it through a generator from ObjectFactory, and read copies every row. cells
 * later picks one drug's column out of the stored rows by name.
 */
#include "ParasiteChart.h"

#include "ChartKinds.h"
#include "ClassCode.h"
#include "DxoError.h"
#include "IrsGenerator.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {
const QString LabelColumn = QStringLiteral("Parasite");
}

QString ParasiteChart::query(const QString &kind)
{
    return QStringLiteral("Select * From ") + ChartKinds::chartTable(kind);
}

ParasiteChart ParasiteChart::load(const QString &kind)
{
    const QString sql = query(kind);
    auto generator = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    generator->newStrSQL(sql);
    generator->createRS(MakeClassCode(sql.size()));
    // A query that failed has shown its box and left the recordset closed: reading it raises.
    ParasiteChart chart = read(*generator->qrs());
    // Cleanup runs only after read has copied everything it needs.
    generator->cleanup();
    return chart;
}

ParasiteChart ParasiteChart::read(Recordset &rows)
{
    ParasiteChart chart;
    chart.m_fields = rows.fieldNames();
    for (const QString &field : chart.m_fields) {
        // Case-sensitive, unlike the lookup by name just below and in cells.
        if (field != LabelColumn) // exactly: "PARASITE" is a drug's name like any other
            chart.m_drugs << field;
    }
    const int fieldCount = static_cast<int>(chart.m_fields.size());
    for (; !rows.eof(); rows.moveNext()) {
        // Found by name as any field is, letter case aside.
        chart.m_parasites << VariantConvert::toTextOrEmpty(rows.value(LabelColumn));
        QVariantList values;
        values.reserve(fieldCount);
        // Copied by index, so each row lines up with m_fields and cells can use a field's
        // position.
        for (int i = 0; i < fieldCount; ++i)
            values << rows.value(i);
        chart.m_rows << values;
    }
    return chart;
}

QVariantList ParasiteChart::cells(const QString &drug) const
{
    qsizetype column = 0;
    // The first field equal to the name, letter case aside, wins: "ivermectin" finds "Ivermectin",
    // and "parasite" finds the label column.
    while (column < m_fields.size() && m_fields.at(column).compare(drug, Qt::CaseInsensitive) != 0)
        ++column;
    // Running past the last field means no match, which raises field not found.
    if (column == m_fields.size())
        throw Errors::fieldNotFound(QStringLiteral("Devedudezazur"), drug);
    QVariantList cells;
    cells.reserve(m_rows.size());
    for (const QVariantList &row : m_rows)
        cells << row.at(column);
    return cells;
}
