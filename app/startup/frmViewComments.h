#pragma once

#include "ReminderDialog.h"

// "Comments Exist": shown when the drug on display has comments, while ShowCommentsReminder
// reads "True". It only acknowledges; its opener waits for no answer.
class frmViewComments : public ReminderDialog {
    Q_OBJECT
public:
    explicit frmViewComments(QWidget *parent = nullptr);
};
