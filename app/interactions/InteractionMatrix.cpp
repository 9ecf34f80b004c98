#include "InteractionMatrix.h"

InteractionMatrix::InteractionMatrix(QWidget *parent)
    : StandInWindow(QStringLiteral("InteractionMatrix"), QStringLiteral("Drug Interaction Matrix"), parent)
{
}

void InteractionMatrix::frmInit(const QString &name)
{
    recordCall(QStringLiteral("frmInit(%1)").arg(name));
    m_presetDrug = name;
    setStatus(name.isEmpty() ? QStringLiteral("No drug preset.") : QStringLiteral("First drug: %1").arg(name));
}

void InteractionMatrix::popLists()
{
    recordCall(QStringLiteral("popLists()"));
}
