#pragma once

#include "IPrescriptionGenerator.h"
#include "StandInWindow.h"

// Stand-in for the prescription writer until its window is built: records frmInit and shows
// the drug it would preselect, read from the main window as the real writer reads it.
class PrescriptionGenerator : public StandInWindow, public IPrescriptionGenerator {
    Q_OBJECT
public:
    explicit PrescriptionGenerator(QWidget *parent = nullptr);

    void frmInit() override;

    // What the generic-name box would show after frmInit.
    QString preselectedDrug() const { return m_preselected; }

    static inline const QString NoDrugText = QStringLiteral("Select Drug to Prescribe");

private:
    QString m_preselected;
};
