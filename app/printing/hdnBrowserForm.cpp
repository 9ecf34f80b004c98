#include "hdnBrowserForm.h"

#include "BrowserCustomizer.h"
#include "CustomizeBrowserPane.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "PageFragments.h"
#include "PracticeInfo.h"
#include "PrintPageRoutine.h"
#include "ProgramFolder.h"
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
    const QString path = ProgramFolder::filePath(fileName);
    m_view->Navigate2(path);
    if (m_view->navigationFailed())
        throw DxoError(ErrorNumber::FileError, QStringLiteral("DXO"),
                       QStringLiteral("The print template %1 cannot be read.").arg(path));
}

void hdnBrowserForm::SetDocHeader(const QString &title)
{
    m_view->Document()->setInnerHtml(QStringLiteral("DocHeader"), PageFragments::docHeader(title));
}

void hdnBrowserForm::FillPracticeInfo()
{
    m_view->Document()->setInnerHtml(QStringLiteral("PracticeInfo"), PageFragments::practiceInfo(PracticeInfo::read()));
}

PrintOutcome hdnBrowserForm::PrintDocument()
{
    m_lastOutcome = PrintOutcome::failed(QString()); // also when the routine raises an error
    m_lastOutcome = PrintPageRoutine::run(*m_view, PrintPageRoutine::DialogChoice::FromSetting);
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
    dialog->exec();
    if (lblCancel() == CancelCaption) {
        resetAsFreshLoad();
        return std::nullopt;
    }
    return ClientInfoChoice{m_ciPrnMode, m_ciAnType};
}

void hdnBrowserForm::record(const char *job, qint16 drugID, const QString &genName, const QString &caller)
{
    m_calls << QStringLiteral("%1(%2, %3, %4)").arg(QLatin1String(job)).arg(drugID).arg(genName, caller);
}

void hdnBrowserForm::PrintACF(qint16 drugID, const QString &genName, const QString &caller)
{
    record("PrintACF", drugID, genName, caller);
}

void hdnBrowserForm::PrintOCF(qint16 drugID, const QString &genName, const QString &caller)
{
    record("PrintOCF", drugID, genName, caller);
}

void hdnBrowserForm::PrintPCF(qint16 drugID, const QString &genName, const QString &caller)
{
    record("PrintPCF", drugID, genName, caller);
}

void hdnBrowserForm::PrintRecuvyra(qint16 drugID, const QString &genName, const QString &caller)
{
    record("PrintRecuvyra", drugID, genName, caller);
}
