/*
 * Builds the "Comments Exist" reminder on ReminderDialog, tied to the ShowCommentsReminder
 * setting, with a warning icon, its message and a "Stop showing" checkbox.
 */
#include "frmViewComments.h"

#include "SettingsDefaults.h"

frmViewComments::frmViewComments(QWidget *parent)
    : ReminderDialog(SettingsDefaults::ShowCommentsReminder,
                     {QStringLiteral("Comments Exist"),
                      QStringLiteral("Comments exist for this drug.\nThey may contain crucial information.\n"
                                     "Please be sure to check them via the 'Comments' tab."),
                      QStringLiteral("Stop showing this message."), QStyle::SP_MessageBoxWarning, false},
                     parent)
{
    setObjectName(QStringLiteral("frmViewComments"));
}
