/*
 * Runs one print of an HtmlView's page. A page-setup scope holds the print header and footer for
 * the whole call, and the print command must be enabled. The caller's dialog choice becomes
 * ExecWB's prompt option, and ExecWB's outcome is returned after any failure has been shown to the
 * user.
 */
#include "PrintPageRoutine.h"

#include "DxoError.h"
#include "DxoSettingsKey.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "MessageService.h"
#include "PrintPageSetupScope.h"
#include "RegistryComponent.h"

PrintSink::Dialog PrintPageRoutine::dialogFromSetting()
{
    try {
        const QString value = RegistryComponent::shared()
                                  .KeyFromPath(DxoSettingsKey::userPath())
                                  .Values()
                                  .Item(QStringLiteral("UseDefaultPrinter"))
                                  .Value()
                                  .toString();
        // The comparison is exact and case-sensitive, so "true" or "TRUE" shows the dialog.
        return value == QLatin1String("True") ? PrintSink::Dialog::Skip : PrintSink::Dialog::Show;
    } catch (const DxoError &) {
        return PrintSink::Dialog::Skip;
    }
}

PrintOutcome PrintPageRoutine::run(HtmlView &view, DialogChoice choice, const QString &messageTitle, QWidget *owner)
{
    // Declared before any return so its destructor restores the footer on each way out below, the
    // early return included.
    const PrintPageSetupScope pageSetup;

    view.Document()->focus();
    // Tests the enabled bit of the command status; when it is clear nothing is sent, and the
    // message shown doubles as the outcome's description.
    if (!(view.QueryStatusWB(HtmlView::CommandPrint) & HtmlView::StatusEnabled)) {
        const QString disabled = QStringLiteral("The Print command is currently disabled.");
        MsgBox(disabled, MsgStyle::OKOnly, messageTitle, owner);
        return PrintOutcome::failed(disabled);
    }

    PrintSink::Dialog dialog = PrintSink::Dialog::Show;
    if (choice == DialogChoice::FromSetting)
        dialog = dialogFromSetting();
    else if (choice == DialogChoice::Skip)
        dialog = PrintSink::Dialog::Skip;
    const int option = dialog == PrintSink::Dialog::Skip ? HtmlView::OptionDontPrompt : HtmlView::OptionPromptUser;

    const PrintOutcome outcome = view.ExecWB(HtmlView::CommandPrint, option, owner);
    // A cancelled print comes back without a message; only Failed is reported.
    if (outcome.result == PrintResult::Failed)
        MsgBox(QStringLiteral("Print command Error: ") + outcome.description, MsgStyle::OKOnly, messageTitle, owner);
    return outcome;
}
