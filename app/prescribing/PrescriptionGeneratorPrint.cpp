// The prescription writer's two print buttons: print and save (Command4) checks the fields,
// works out the end date, checks the drug against the patient's earlier drugs, lets the
// prescriber give up at the warnings, prints the sheet and stores the printed prescription;
// print without saving (Command5) prints the sheet alone.
#include "PrescriptionGenerator.h"

#include "AppGlobals.h"
#include "Forms.h"
#include "IInteractionWarning.h"
#include "MessageService.h"
#include "ModalChain.h"
#include "PrescriptionCheck.h"
#include "PrescriptionDuration.h"
#include "PrescriptionPrint.h"
#include "PrescriptionRecord.h"
#include "QtProgressLabel.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "frmNoInteractions.h"
#include "frmPrintNoSave.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

const QString NotSaved = QStringLiteral("The prescription was printed but NOT saved to the patient's history.");

void showProgress(ProgressLabel &progress, const QString &caption)
{
    progress.setCaption(caption);
    progress.Refresh();
}

}

void PrescriptionGenerator::Command4_Click()
{
    if (m_printing)
        return;
    const QScopedValueRollback busy(m_printing, true);
    const std::optional<qint32> patient = PatientID();
    const std::optional<qint16> drug = drugId();
    if (!patient || !drug)
        return;

    const PrescriptionFields fields = prescriptionFields();
    if (const auto empty = PrescriptionDuration::emptyFieldMessage(fields.giveAmount, fields.timesAmount, fields.forAmount)) {
        MsgBox(*empty, MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
        return;
    }

    QtProgressLabel progress(m_progress);
    // Whichever way the procedure ends (a refusal, a cancel, an error), the progress goes.
    const auto emptied = qScopeGuard([&progress] { showProgress(progress, QString()); });
    showProgress(progress, QStringLiteral("Calculating Interactions "));

    const PrescriptionDuration::EndDate end =
        PrescriptionDuration::endDate(fields.startDate, fields.forAmount, fields.forUnit);
    if (end.refusal != PrescriptionDuration::EndDate::Refusal::None) {
        MsgBox(PrescriptionDuration::refusalMessage(end.refusal), MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
        return;
    }

    const PrescriptionCheck::Outcome check = PrescriptionCheck::run(*patient, *drug, end.date, progress);
    if (check.checked) {
        CancelSave = false;
        if (!check.lists.isEmpty()) {
            IInteractionWarning *warning = Forms::get<IInteractionWarning>();
            warning->fill(check.lists, *patient, *drug);
            ModalChain::execOver(Forms::window<QDialog>(warning), this, ModalChain::Placement::ScreenCentre);
            Forms::unload<IInteractionWarning>();
        } else if (Settings::ReadSettingFlag(SettingsDefaults::NoInteractionsNotice)) {
            frmNoInteractions notice(this);
            if (notice.ask() == ReminderDialog::Answer::OK)
                OKCancel = IPrescriptionWriterAnswers::OK;
        }
        if (CancelSave) {
            CancelSave = false;
            return;
        }
    }
    showProgress(progress, QString());

    // The sentence printed is the sentence stored.
    const QString sentence = prescriptionText();
    if (!PrescriptionPrint::print(this, *drug, m_generic->currentText()))
        return;
    const PrescriptionRecord record{*patient, *drug, fields.startDate, end.date, vetComments(), sentence};
    // A failed insert stored nothing (KORBASE has shown why): the printout must not stand
    // without its row, or the next check would miss this drug.
    while (!record.store()) {
        if (MsgBox(NotSaved, MsgStyle::RetryCancel + MsgStyle::Exclamation, AppGlobals::ProgramTitle, this)
            != MsgResult::Retry)
            return;
    }
}

void PrescriptionGenerator::Command5_Click()
{
    if (m_printing)
        return;
    const QScopedValueRollback busy(m_printing, true);
    if (Settings::ReadSettingFlag(SettingsDefaults::ShowPrintNoSaveReminder)) {
        frmPrintNoSave reminder(this);
        // Closing the reminder answers nothing: it never prints on an earlier "OK".
        OKCancel = ReminderDialog::answerText(reminder.ask());
        if (OKCancel != IPrescriptionWriterAnswers::OK)
            return;
    }
    PrescriptionPrint::print(this, drugId().value_or(0), m_generic->currentText());
}
