#pragma once

#include "IDosageCalc.h"
#include "StandInWindow.h"

// Stand-in for the dosage calculator until its window is built: records frmInit.
class DosageCalc : public StandInWindow, public IDosageCalc {
    Q_OBJECT
public:
    explicit DosageCalc(QWidget *parent = nullptr);

    void frmInit() override;
};
