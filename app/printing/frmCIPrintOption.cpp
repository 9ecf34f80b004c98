#include "frmCIPrintOption.h"

#include "Forms.h"
#include "IClientInfoOptionOpener.h"
#include "IPrescriptionWriterState.h"

frmCIPrintOption::frmCIPrintOption(QWidget *parent)
    : StandInWindow(QStringLiteral("frmCIPrintOption"), QStringLiteral("Client Info Print Option:"), parent)
{
}

void frmCIPrintOption::setOpener(IClientInfoOptionOpener *opener)
{
    m_opener = opener;
}

void frmCIPrintOption::setCalledByPG(bool calledByPG)
{
    m_calledByPG = calledByPG;
}

void frmCIPrintOption::preFill()
{
    recordCall(QStringLiteral("preFill()"));
}

void frmCIPrintOption::done(int result)
{
    StandInWindow::done(result);
    if (result == Accepted) {
        if (m_opener) {
            m_opener->setCIPrnMode(QStringLiteral("Both"));
            m_opener->setCIAnType(QString());
        }
        return; // stays loaded for the next run
    }
    if (m_opener)
        m_opener->setLblCancel(IClientInfoOptionOpener::CancelCaption);
    if (m_calledByPG) {
        if (IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>())
            writer->setProgressText(QString());
    }
    Forms::unload<frmCIPrintOption>();
}
