/*
 * Prints the Drug Info pane's monograph frame. It focuses frame 1 and checks that the print
 * command is enabled. It then reads the UseDefaultPrinter flag to choose between printing with no
 * prompt and showing the print dialog, and it reports a failed print in a message box.
 */
#include "DrugInfoPrint.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "MessageService.h"
#include "RegistryComponent.h"
#include "Settings.h"

namespace {

const QString Title = QStringLiteral("DXO");

void reportError(const QString &description, QWidget *owner)
{
    MsgBox(QStringLiteral("Print command Error: ") + description, MsgStyle::OKOnly, Title, owner);
}

}

void DrugInfoPrint::run(HtmlView &drugInfoPane, QWidget *owner)
{
    Settings::OpenSettingsKey();
    const std::shared_ptr<HtmlDocument> document = drugInfoPane.Document();
    // Frame 1 gets the focus before the command is queried, so the print acts on the monograph
    // frame.
    document->frame(1)->focus();

    if (!(drugInfoPane.QueryStatusWB(HtmlView::CommandPrint) & HtmlView::StatusEnabled)) {
        MsgBox(QStringLiteral("The Print command is currently disabled."), MsgStyle::OKOnly, Title, owner);
        return;
    }
    bool useDefaultPrinter = false;
    try {
        useDefaultPrinter = Settings::ReadSettingFlag(QStringLiteral("UseDefaultPrinter"));
    } catch (const DxoError &error) {
        reportError(error.description(), owner);
        return;
    }
    const PrintOutcome outcome = drugInfoPane.ExecWB(
        HtmlView::CommandPrint, useDefaultPrinter ? HtmlView::OptionDontPrompt : HtmlView::OptionPromptUser);
    if (outcome.result == PrintResult::Failed)
        reportError(outcome.description, owner);
}
