/*
 * Sets up a reminder dialog for showing drug information by passing its caption, warning text,
 * option text and a warning icon to ReminderDialog together with the ShowCancelShowDrug setting.
 */
#include "frmCancelShowDrug.h"

#include "Preferences.h"
#include "SettingsDefaults.h"

frmCancelShowDrug::frmCancelShowDrug(QWidget *parent)
    : ReminderDialog(SettingsDefaults::ShowCancelShowDrug,
                     {QStringLiteral("Show Drug Information"),
                      QStringLiteral("If you continue, your interaction windows will be closed.\n"
                                     "Are you sure you want to continue?"),
                      QStringLiteral("Don't show this message."), QStyle::SP_MessageBoxWarning, true},
                     parent)
{
    setObjectName(QStringLiteral("frmCancelShowDrug"));
}

QString frmCancelShowDrug::hintText(Answer button) const
{
    // The OK button's follow-up has always read "druginformation"; Cancel's names the caption.
    if (button == Answer::OK)
        return Preferences::reminderHint(
            QStringLiteral("If I request to show druginformation from within the Drug Interaction System, ALWAYS "
                           "remind me that my windows will close."));
    return ReminderDialog::hintText(button);
}
