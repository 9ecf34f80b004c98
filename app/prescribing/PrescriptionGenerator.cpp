#include "PrescriptionGenerator.h"

#include "DxoError.h"
#include "Forms.h"
#include "IMainWindow.h"

PrescriptionGenerator::PrescriptionGenerator(QWidget *parent)
    : StandInWindow(QStringLiteral("PrescriptionGenerator"), QStringLiteral("Prescribe To Patient"), parent)
{
}

void PrescriptionGenerator::frmInit()
{
    recordCall(QStringLiteral("frmInit()"));
    // The main window's drug on show, as the real writer preselects it.
    const IMainWindow *main = Forms::loaded<IMainWindow>();
    if (!main)
        throw DxoError(ErrorNumber::InvalidUseOfNull, QStringLiteral("DXO"), QStringLiteral("The main window is not loaded."));
    m_preselected = main->hasCurrentDrug() ? main->currentDrugName() : NoDrugText;
    setStatus(QStringLiteral("Drug: %1").arg(m_preselected));
}
