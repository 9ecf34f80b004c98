/*
 * Sets up a reminder dialog saying that no known interactions were found for the current
 * prescription by passing its caption, message, option text and an information icon to
 * ReminderDialog with the NoInteractionsNotice setting.
 */
#include "frmNoInteractions.h"

#include "SettingsDefaults.h"

frmNoInteractions::frmNoInteractions(QWidget *parent)
    : ReminderDialog(SettingsDefaults::NoInteractionsNotice,
                     {QStringLiteral("No Interactions Found"),
                      QStringLiteral("The current prescription has not been matched to any 'known' interactions "
                                     "with previous prescriptions given to this patient.\n\n"
                                     "*DXO only checks against prescriptions saved in the current database."),
                      QStringLiteral("Don't show this message."), QStyle::SP_MessageBoxInformation, false},
                     parent)
{
    setObjectName(QStringLiteral("frmNoInteractions"));
}
