#include "frmPrintPreview.h"

#include <QLabel>

frmPrintPreview::frmPrintPreview(QWidget *parent)
    : StandInWindow(QStringLiteral("frmPrintPreview"), QStringLiteral("Print Preview"), parent)
{
    m_lblCancel = new QLabel(QStringLiteral("lblCancel"), this);
    m_lblCancel->setObjectName(QStringLiteral("lblCancel"));
    m_lblCancel->hide();
}

void frmPrintPreview::job(const QString &call, const QString &page)
{
    m_lblCancel->setText(QStringLiteral("lblCancel"));
    recordCall(call);
    setStatus(page);
}

void frmPrintPreview::PrintCIS(qint16 drugID, const QString &drugName)
{
    job(QStringLiteral("PrintCIS(%1, %2)").arg(drugID).arg(drugName),
        QStringLiteral("Client information sheet: %1").arg(drugName));
    if (m_cancelOptions)
        m_lblCancel->setText(CancelCaption);
}

void frmPrintPreview::PrintACF(qint16 drugID, const QString &drugName)
{
    job(QStringLiteral("PrintACF(%1, %2)").arg(drugID).arg(drugName),
        QStringLiteral("AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES"));
}

void frmPrintPreview::PrintOCF(qint16 drugID, const QString &drugName)
{
    job(QStringLiteral("PrintOCF(%1, %2)").arg(drugID).arg(drugName),
        QStringLiteral("AUTHORIZATION FOR OFF LABEL DRUG USE"));
}

void frmPrintPreview::PrintPCF()
{
    job(QStringLiteral("PrintPCF()"), QStringLiteral("Proheart 6 consent form"));
}

QString frmPrintPreview::lblCancel() const
{
    return m_lblCancel->text();
}
