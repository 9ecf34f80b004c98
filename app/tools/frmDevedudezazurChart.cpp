#include "frmDevedudezazurChart.h"

frmDevedudezazurChart::frmDevedudezazurChart(QWidget *parent)
    : StandInWindow(QStringLiteral("frmDevedudezazurChart"), QStringLiteral("Devedudezazur Agents"), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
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
