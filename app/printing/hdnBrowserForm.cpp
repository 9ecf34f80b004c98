/*
 * Sets up the hidden print window's page pane and print button, and the option round trip of its
 * sheet jobs: the dialog runs modally over the window that started the job, and a cancel puts this
 * window back as a fresh load.
 */
#include "hdnBrowserForm.h"

#include "ErrorBoundary.h"
#include "ModalChain.h"
#include "frmCIPrintOption.h"

#include <QPushButton>

hdnBrowserForm::hdnBrowserForm(QWidget *parent)
    : QWidget(parent)
    , ClientInfoOptionOpener(this)
    , m_pane(this, QStringLiteral("DXO"))
{
    setObjectName(QStringLiteral("hdnBrowserForm"));
    setWindowTitle(QStringLiteral("Hidden Browser Form"));

    m_hPrint = new QPushButton(QStringLiteral("prn"), this);
    m_hPrint->setObjectName(QStringLiteral("hPrint"));
    connectGuarded(m_hPrint, &QPushButton::clicked, this, [this](bool) { PrintDocument(); });
}

hdnBrowserForm::~hdnBrowserForm() = default;

void hdnBrowserForm::resetAsFreshLoad()
{
    // The kept answer is dropped first, so a later job cannot read the cancelled one.
    forgetOptionAnswer();
    m_pane.load();
}

PrintOutcome hdnBrowserForm::PrintDocument()
{
    return m_pane.print(PrintPageRoutine::DialogChoice::FromSetting, m_startingWindow);
}

std::optional<ClientInfoChoice> hdnBrowserForm::askClientInfoChoice(bool writerRun)
{
    ModalChain::execOver(prepareOptionDialog(writerRun), m_startingWindow);
    const std::optional<ClientInfoChoice> choice = optionAnswer();
    if (!choice)
        resetAsFreshLoad();
    return choice;
}
