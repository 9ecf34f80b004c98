#pragma once

#include "ReminderDialog.h"

// "No Interactions Found": the prescription check found nothing, while NoInteractionsNotice
// reads "True". Its only answer is OK (or Closed).
class frmNoInteractions : public ReminderDialog {
    Q_OBJECT
public:
    explicit frmNoInteractions(QWidget *parent = nullptr);
};
