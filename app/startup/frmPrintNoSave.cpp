/*
 * Builds the "Print Prescription" reminder on ReminderDialog, tied to the ShowPrintNoSaveReminder
 * setting, with a question icon and its own caption, text and checkbox text.
 */
#include "frmPrintNoSave.h"

#include "SettingsDefaults.h"

frmPrintNoSave::frmPrintNoSave(QWidget *parent)
    : ReminderDialog(SettingsDefaults::ShowPrintNoSaveReminder,
                     {QStringLiteral("Print Prescription"),
                      QStringLiteral("No record of this prescription will be saved.\n"
                                     "Are you sure you want to continue?"),
                      QStringLiteral("Don't show this message."), QStyle::SP_MessageBoxQuestion, true},
                     parent)
{
    setObjectName(QStringLiteral("frmPrintNoSave"));
}
