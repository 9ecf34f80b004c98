#include "PrescriptionGenerator.h"

#include "Forms.h"

#include <QLabel>

namespace {
// The main window's current drug, read from its hidden label as the real writer does.
QString callingGenName()
{
    const QString labelName = QStringLiteral("callingGenName");
    QWidget *main = Forms::loadedByName(QStringLiteral("QELInterfaceMain"));
    const QLabel *label = main ? main->findChild<QLabel *>(labelName) : nullptr;
    return label ? label->text() : labelName;
}
}

PrescriptionGenerator::PrescriptionGenerator(QWidget *parent)
    : StandInWindow(QStringLiteral("PrescriptionGenerator"), QStringLiteral("Prescribe To Patient"), parent)
{
}

void PrescriptionGenerator::frmInit()
{
    recordCall(QStringLiteral("frmInit()"));
    const QString name = callingGenName();
    m_preselected = name != QStringLiteral("callingGenName") ? name : NoDrugText;
    setStatus(QStringLiteral("Drug: %1").arg(m_preselected));
}
