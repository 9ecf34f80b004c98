/*
 * Shows one page in an HTML pane above a right-aligned Print button and fills it through the
 * PrintPage routines, one routine per preview job. Only the client information sheet asks anything
 * first: its option dialog runs through the inherited opener, never as the prescription writer's
 * run, and a cancel leaves the page as far as it was filled. Print sends the pane's page to the
 * print routine, and the setting decides whether a print dialog appears.
 */
#include "frmPrintPreview.h"

#include "DesignScale.h"
#include "ErrorBoundary.h"
#include "HtmlView.h"
#include "PrintPage.h"
#include "frmCIPrintOption.h"

#include <QPushButton>
#include <QVBoxLayout>

frmPrintPreview::frmPrintPreview(QWidget *parent)
    : QDialog(parent)
    , ClientInfoOptionOpener(this)
    , m_pane(this, QStringLiteral("DXO"))
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);

    m_hPrint = new QPushButton(QStringLiteral("Print"), this);
    m_hPrint->setObjectName(QStringLiteral("hPrint"));
    connectGuarded(m_hPrint, &QPushButton::clicked, this, [this](bool) { PrintDocument(); });

    // The design's places, larger with the font: the page fills the window but for its margins,
    // with Print under the page's right end, and both follow the window's size.
    const QSize window = DesignScale::pixels(QSize(722, 537));
    const QRect page = DesignScale::pixels(QRect(8, 8, 705, 489));
    const QRect print = DesignScale::pixels(QRect(632, 504, 81, 25));
    m_hPrint->setMinimumSize(print.size());
    auto *layout = new QVBoxLayout(this);
    // At design size the margins come to 8 left, 8 top, 722-1-712 = 9 right and 537-1-528 = 8
    // bottom, since QRect's right and bottom are the last pixel inside; the spacing is 504-1-496 =
    // 7.
    layout->setContentsMargins(page.left(), page.top(), window.width() - 1 - page.right(),
                               window.height() - 1 - print.bottom());
    layout->setSpacing(print.top() - 1 - page.bottom());
    // Stretch 1 gives the page all extra height, while Print keeps its own height.
    layout->addWidget(m_pane.view(), 1);
    layout->addWidget(m_hPrint, 0, Qt::AlignRight);
    resize(window);
    layout->activate();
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
    // The drug number is not passed on; the form names the drug by genName alone.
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
