#include "frmDevedudezazurChart.h"

#include "Forms.h"

frmDevedudezazurChart::frmDevedudezazurChart(QWidget *parent)
    : StandInWindow(QStringLiteral("frmDevedudezazurChart"), QStringLiteral("Devedudezazur Agents"), parent)
{
}

void frmDevedudezazurChart::setTag(const QString &species)
{
    m_tag = species;
    recordCall(QStringLiteral("setTag(%1)").arg(species));
}

void frmDevedudezazurChart::showEvent(QShowEvent *event)
{
    const QString table = chartTable(m_tag);
    setStatus(table.isEmpty() ? QStringLiteral("No chart for \"%1\".").arg(m_tag)
                              : QStringLiteral("Chart table: %1").arg(table));
    StandInWindow::showEvent(event);
}

void frmDevedudezazurChart::done(int result)
{
    StandInWindow::done(result);
    // However it closes, the chart unloads itself: the next chart button builds a fresh one.
    if (Forms::loaded<frmDevedudezazurChart>() == this)
        Forms::unload<frmDevedudezazurChart>();
}
