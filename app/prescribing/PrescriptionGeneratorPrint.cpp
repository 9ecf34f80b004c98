// The prescription writer's two print buttons: print and save (Command4) and print without
// saving (Command5). PrintAndSaveWorkflow decides the order and when a prescription is stored;
// here each of its steps is wired to the writer's fields, windows and messages.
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
#include "PrintAndSaveWorkflow.h"
#include "QtProgressLabel.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "frmNoInteractions.h"
#include "frmPrintNoSave.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScopedValueRollback>

#include <utility>

namespace {

using Answer = PrintAndSaveWorkflow::Answer;
using Found = PrintAndSaveWorkflow::Found;

const QString NotSaved = QStringLiteral("The prescription was printed but NOT saved to the patient's history.");

// The print window tells only whether the sheet was printed; its own dialogs have said why not.
PrintResult printResult(bool printed)
{
    return printed ? PrintResult::Printed : PrintResult::Cancelled;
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
    QtProgressLabel progress(m_progress);
    QDate endDate;
    WarningLists warnings;
    QString sentence;

    PrintAndSaveWorkflow::Steps steps;
    steps.fieldsFilled = [&] {
        const auto empty = PrescriptionDuration::emptyFieldMessage(fields.giveAmount, fields.timesAmount, fields.forAmount);
        if (empty)
            MsgBox(*empty, MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
        return !empty;
    };
    steps.progress = [&progress](const QString &caption) {
        progress.setCaption(caption);
        progress.Refresh();
    };
    steps.workOutEndDate = [&] {
        const PrescriptionDuration::EndDate end =
            PrescriptionDuration::endDate(fields.startDate, fields.forAmount, fields.forUnit);
        if (end.refusal != PrescriptionDuration::EndDate::Refusal::None) {
            MsgBox(PrescriptionDuration::refusalMessage(end.refusal), MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
            return false;
        }
        endDate = end.date;
        return true;
    };
    steps.check = [&] {
        PrescriptionCheck::Outcome check = PrescriptionCheck::run(*patient, *drug, endDate, progress);
        if (!check.checked)
            return Found::NotChecked;
        // Only a cancel given during this run counts.
        CancelSave = false;
        warnings = std::move(check.lists);
        return warnings.isEmpty() ? Found::Nothing : Found::Warnings;
    };
    steps.askAtWarnings = [&] {
        IInteractionWarning *warning = Forms::get<IInteractionWarning>();
        warning->fill(warnings, *patient, *drug);
        const bool continued = ModalChain::execOver(Forms::window<QDialog>(warning), this,
                                                    ModalChain::Placement::ScreenCentre)
                               == QDialog::Accepted;
        Forms::unload<IInteractionWarning>();
        // A viewer's jump to another drug closes the dialog and abandons the save as well.
        const bool abandoned = std::exchange(CancelSave, false);
        return continued && !abandoned ? Answer::Continue : Answer::Cancel;
    };
    steps.nothingFound = [this] {
        if (!Settings::ReadSettingFlag(SettingsDefaults::NoInteractionsNotice))
            return;
        frmNoInteractions notice(this);
        if (notice.ask() == ReminderDialog::Answer::OK)
            OKCancel = IPrescriptionWriterAnswers::OK;
    };
    steps.print = [&] {
        // The sentence printed is the sentence stored.
        sentence = prescriptionText();
        return printResult(PrescriptionPrint::print(this, *drug, m_generic->currentText()));
    };
    // A failed insert stored nothing (KORBASE has shown why).
    steps.store = [&] {
        return PrescriptionRecord{*patient, *drug, fields.startDate, endDate, vetComments(), sentence}.store();
    };
    steps.offerRetry = [this] {
        return MsgBox(NotSaved, MsgStyle::RetryCancel + MsgStyle::Exclamation, AppGlobals::ProgramTitle, this)
                       == MsgResult::Retry
                   ? Answer::Continue
                   : Answer::Cancel;
    };
    PrintAndSaveWorkflow(std::move(steps)).printAndSave();
}

void PrescriptionGenerator::Command5_Click()
{
    if (m_printing)
        return;
    const QScopedValueRollback busy(m_printing, true);
    PrintAndSaveWorkflow::Steps steps;
    steps.askBeforePrintingWithoutSaving = [this] {
        if (!Settings::ReadSettingFlag(SettingsDefaults::ShowPrintNoSaveReminder))
            return Answer::Continue;
        frmPrintNoSave reminder(this);
        // Closing the reminder answers nothing: it never prints on an earlier "OK".
        OKCancel = ReminderDialog::answerText(reminder.ask());
        return OKCancel == IPrescriptionWriterAnswers::OK ? Answer::Continue : Answer::Cancel;
    };
    steps.print = [this] { return printResult(PrescriptionPrint::print(this, drugId().value_or(0), m_generic->currentText())); };
    PrintAndSaveWorkflow(std::move(steps)).printWithoutSaving();
}
