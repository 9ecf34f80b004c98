#include "frmPrintPreview.h"

#include "DesignScale.h"
#include "ErrorBoundary.h"
#include "HtmlView.h"
#include "PrintPage.h"
#include "frmCIPrintOption.h"

#include <QPushButton>

frmPrintPreview::frmPrintPreview(QWidget *parent)
    : QDialog(parent)
    , ClientInfoOptionOpener(this)
    , m_pane(this, QStringLiteral("DXO"))
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    setFixedSize(DesignScale::pixels(QSize(722, 537)));

    m_pane.view()->setGeometry(8, 8, 705, 489);

    m_hPrint = new QPushButton(QStringLiteral("Print"), this);
    m_hPrint->setObjectName(QStringLiteral("hPrint"));
    m_hPrint->setGeometry(632, 504, 81, 25);
    connectGuarded(m_hPrint, &QPushButton::clicked, this, [this](bool) { PrintDocument(); });
}

frmPrintPreview::~frmPrintPreview() = default;

PrintOutcome frmPrintPreview::PrintDocument()
{
    return m_pane.print(PrintPageRoutine::DialogChoice::FromSetting, this);
}

std::optional<ClientInfoChoice> frmPrintPreview::askClientInfoChoice()
{
    // Never the writer's run: no preselection, and a cancel leaves the writer's progress line.
    prepareOptionDialog(false)->exec();
    return optionAnswer();
}

void frmPrintPreview::PrintCIS(qint16 drugID, const QString &genName)
{
    PrintPage::fillClientSheet(m_pane, PageVariant::Preview, drugID, genName, [this] { return askClientInfoChoice(); });
}

void frmPrintPreview::PrintACF(qint16, const QString &genName)
{
    PrintPage::fillConsentForm(m_pane, ConsentForm::Anesthesia, genName);
}

void frmPrintPreview::PrintOCF(qint16, const QString &genName)
{
    PrintPage::fillConsentForm(m_pane, ConsentForm::OffLabel, genName);
}

void frmPrintPreview::PrintPCF()
{
    PrintPage::fillConsentForm(m_pane, ConsentForm::Proheart, QString());
}
