#pragma once

#include "InteractionPopup.h"

class QLabel;
class QPlainTextEdit;

// "Drug to Drug Interaction Info": the interaction of the drug on show with another drug,
// opened by a drug entry of the Drug Info tab's drug interaction list; View opens the other
// drug in the main window.
class DTDIPopup : public InteractionPopup {
    Q_OBJECT
public:
    explicit DTDIPopup(QWidget *parent = nullptr);

    void frmInit() override;

private:
    void showDrugInteraction(qint16 drugID, const QString &otherDrug);
    void Command1_Click();

    QLabel *m_DTDIDrugNameLbl;
    QLabel *m_DTDIDrugInteractLbl;
    QPlainTextEdit *m_DTDInteractionTextBox;
};
