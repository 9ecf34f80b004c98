#pragma once

#include "ReminderDialog.h"

// "Show Drug Information": showing a drug from the category viewer closes the interaction
// windows. Shown while ShowCancelShowDrug reads "True"; the drug is shown only on OK.
class frmCancelShowDrug : public ReminderDialog {
    Q_OBJECT
public:
    explicit frmCancelShowDrug(QWidget *parent = nullptr);

protected:
    QString hintText(Answer button) const override;
};
