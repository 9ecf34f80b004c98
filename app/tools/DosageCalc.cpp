#include "DosageCalc.h"

DosageCalc::DosageCalc(QWidget *parent)
    : StandInWindow(QStringLiteral("DosageCalc"), QStringLiteral("Dosage Calculator"), parent)
{
}

void DosageCalc::frmInit()
{
    recordCall(QStringLiteral("frmInit()"));
}
