#include "DrugInfoPrint.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "MessageService.h"
#include "PageSetup.h"
#include "RegistryComponent.h"
#include "Settings.h"

namespace {

const QString Title = QStringLiteral("DXO");

// Page-setup writes are best effort: a missing page-setup key leaves it as it is.
void trySet(void (*setter)(const QString &), const QString &codes)
{
    try {
        setter(codes);
    } catch (const DxoError &) {
    }
}

// The footer goes back to the browser's own on every path out of the print.
class FooterRestore {
public:
    ~FooterRestore() { trySet(&PageSetup::setFooter, PageSetup::DefaultFooter); }
};

void reportError(const QString &description, QWidget *owner)
{
    MsgBox(QStringLiteral("Print command Error: ") + description, MsgStyle::OKOnly, Title, owner);
}

}

void DrugInfoPrint::run(HtmlView &drugInfoPane, QWidget *owner)
{
    Settings::OpenSettingsKey();
    const std::shared_ptr<HtmlDocument> document = drugInfoPane.Document();
    document->frame(1)->focus();

    trySet(&PageSetup::setHeader, PageSetup::PrintHeader);
    trySet(&PageSetup::setFooter, PageSetup::PrintFooter);
    const FooterRestore restore;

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
