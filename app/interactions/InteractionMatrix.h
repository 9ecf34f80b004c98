#pragma once

#include "IInteractionMatrix.h"
#include "StandInWindow.h"

// Stand-in for the interaction matrix until its window is built: records frmInit and
// popLists and shows the drug it was asked to preset.
class InteractionMatrix : public StandInWindow, public IInteractionMatrix {
    Q_OBJECT
public:
    explicit InteractionMatrix(QWidget *parent = nullptr);

    void frmInit(const QString &name) override;
    void popLists() override;

    // The drug the first box would hold; empty when none is preset.
    QString presetDrug() const { return m_presetDrug; }

private:
    QString m_presetDrug;
};
