#include "frmPrintPreview.h"

#include "DesignScale.h"
#include "BrowserCustomizer.h"
#include "CustomizeBrowserPane.h"
#include "DrugPageData.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "PageFragments.h"
#include "PrintPage.h"
#include "PrintPageRoutine.h"
#include "frmCIPrintOption.h"

#include <QLabel>
#include <QPushButton>

frmPrintPreview::frmPrintPreview(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    setFixedSize(DesignScale::pixels(QSize(722, 537)));

    m_view = new HtmlView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser3"));
    m_view->setGeometry(8, 8, 705, 489);

    m_hPrint = new QPushButton(QStringLiteral("Print"), this);
    m_hPrint->setObjectName(QStringLiteral("hPrint"));
    m_hPrint->setGeometry(632, 504, 81, 25);
    // Enter in the dialog prints only when the button has the focus.
    m_hPrint->setAutoDefault(false);
    connectGuarded(m_hPrint, &QPushButton::clicked, this, [this](bool) { PrintDocument(); });

    m_lblCancel = new QLabel(this);
    m_lblCancel->setObjectName(QStringLiteral("lblCancel"));
    m_lblCancel->hide();

    Load();
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::Load()
{
    m_view->setVisible(true);
    m_view->Navigate2(QString::fromLatin1(HtmlDocument::BlankUrl));
    m_customizer = CustomizeBrowserPane(m_view);
}

QString frmPrintPreview::lblCancel() const
{
    return m_lblCancel->text();
}

void frmPrintPreview::setLblCancel(const QString &caption)
{
    m_lblCancel->setText(caption);
}

PrintOutcome frmPrintPreview::PrintDocument()
{
    m_lastOutcome = PrintOutcome::failed(QString()); // also when the routine raises an error
    m_lastOutcome =
        PrintPageRoutine::run(*m_view, PrintPageRoutine::DialogChoice::FromSetting, QStringLiteral("DXO"), this);
    return m_lastOutcome;
}

std::optional<ClientInfoChoice> frmPrintPreview::askClientInfoChoice()
{
    setLblCancel(QString());
    frmCIPrintOption *dialog = Forms::get<frmCIPrintOption>();
    dialog->setOpener(this);
    // Never the writer's run: no preselection, and a cancel leaves the writer's progress line.
    dialog->setCalledByPG(false);
    dialog->exec();
    if (lblCancel() == IClientInfoOptionOpener::CancelCaption)
        return std::nullopt;
    return ClientInfoChoice{m_ciPrnMode, m_ciAnType};
}

void frmPrintPreview::PrintCIS(qint16 drugID, const QString &genName)
{
    const QString brandList = PageFragments::brandList(DrugPageData::brandNames(drugID));
    const ClientPatientLines lines = PrintPage::clientSheetLines();

    PrintPage::loadTemplate(*m_view, PrintPage::ClientSheetTemplate);
    PrintPage::SetDocHeader(*m_view, PrintPage::DataSheetTitle);
    PrintPage::FillPracticeInfo(*m_view);

    const std::optional<ClientInfoChoice> choice = askClientInfoChoice();
    if (!choice)
        return;
    PrintPage::fillClientInfo(*m_view, PageVariant::Preview, drugID, genName, brandList, *choice, lines);
}

void frmPrintPreview::PrintACF(qint16, const QString &genName)
{
    PrintPage::fillConsentForm(*m_view, ConsentForm::Anesthesia, genName);
}

void frmPrintPreview::PrintOCF(qint16, const QString &genName)
{
    PrintPage::fillConsentForm(*m_view, ConsentForm::OffLabel, genName);
}

void frmPrintPreview::PrintPCF()
{
    PrintPage::fillConsentForm(*m_view, ConsentForm::Proheart, QString());
}
