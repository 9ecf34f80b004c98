#pragma once

#include "ReminderDialog.h"

// "Print Prescription": printing a prescription without saving keeps no record. Shown while
// ShowPrintNoSaveReminder reads "True"; the print goes ahead only on OK.
class frmPrintNoSave : public ReminderDialog {
    Q_OBJECT
public:
    explicit frmPrintNoSave(QWidget *parent = nullptr);
};
