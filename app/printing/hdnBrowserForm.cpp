#include "hdnBrowserForm.h"

#include "BrowserCustomizer.h"
#include "CustomizeBrowserPane.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "ModalChain.h"
#include "PrintPage.h"
#include "PrintPageRoutine.h"
#include "frmCIPrintOption.h"

#include <QLabel>
#include <QPushButton>

hdnBrowserForm::hdnBrowserForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("hdnBrowserForm"));
    setWindowTitle(QStringLiteral("Hidden Browser Form"));

    m_view = new HtmlView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser3"));

    m_hPrint = new QPushButton(QStringLiteral("prn"), this);
    m_hPrint->setObjectName(QStringLiteral("hPrint"));
    connectGuarded(m_hPrint, &QPushButton::clicked, this, [this](bool) { PrintDocument(); });

    m_lblCancel = new QLabel(this);
    m_lblCancel->setObjectName(QStringLiteral("lblCancel"));
    m_lblCancel->hide();

    Load();
}

hdnBrowserForm::~hdnBrowserForm() = default;

void hdnBrowserForm::Load()
{
    m_view->setVisible(true);
    m_view->Navigate2(QString::fromLatin1(HtmlDocument::BlankUrl));
    m_customizer = CustomizeBrowserPane(m_view);
}

void hdnBrowserForm::resetAsFreshLoad()
{
    m_lblCancel->clear();
    m_ciPrnMode.clear();
    m_ciAnType.clear();
    Load();
}

QString hdnBrowserForm::lblCancel() const
{
    return m_lblCancel->text();
}

void hdnBrowserForm::setLblCancel(const QString &caption)
{
    m_lblCancel->setText(caption);
}

void hdnBrowserForm::loadTemplate(const QString &fileName)
{
    PrintPage::loadTemplate(*m_view, fileName);
}

void hdnBrowserForm::SetDocHeader(const QString &title)
{
    PrintPage::SetDocHeader(*m_view, title);
}

void hdnBrowserForm::FillPracticeInfo()
{
    PrintPage::FillPracticeInfo(*m_view);
}

PrintOutcome hdnBrowserForm::PrintDocument()
{
    m_lastOutcome = PrintOutcome::failed(QString()); // also when the routine raises an error
    m_lastOutcome =
        PrintPageRoutine::run(*m_view, PrintPageRoutine::DialogChoice::FromSetting, QStringLiteral("DXO"), m_startingWindow);
    return m_lastOutcome;
}

std::optional<ClientInfoChoice> hdnBrowserForm::askClientInfoChoice(bool writerRun)
{
    setLblCancel(QString());
    frmCIPrintOption *dialog = Forms::get<frmCIPrintOption>();
    dialog->setOpener(this);
    dialog->setCalledByPG(writerRun);
    if (writerRun)
        dialog->preFill();
    ModalChain::execOver(dialog, m_startingWindow);
    if (lblCancel() == CancelCaption) {
        resetAsFreshLoad();
        return std::nullopt;
    }
    return ClientInfoChoice{m_ciPrnMode, m_ciAnType};
}
