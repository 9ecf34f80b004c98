#pragma once

#include "InteractionPopup.h"

class QLabel;
class QPlainTextEdit;

// "General Interaction Info": the general interaction message of the drug on show, opened by
// the "General Interactions" entry of either interaction list of the Drug Info tab.
class DGIPopup : public InteractionPopup {
    Q_OBJECT
public:
    explicit DGIPopup(QWidget *parent = nullptr);

    void frmInit() override;

private:
    void showGeneralInteraction(qint16 drugID);

    QLabel *m_DGIDrugNameLbl;
    QPlainTextEdit *m_DGInteractionTextBox;
};
