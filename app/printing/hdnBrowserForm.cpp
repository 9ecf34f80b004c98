#include "hdnBrowserForm.h"

hdnBrowserForm::hdnBrowserForm(QWidget *parent)
    : StandInWindow(QStringLiteral("hdnBrowserForm"), QStringLiteral("Print"), parent)
{
}

void hdnBrowserForm::record(const char *job, qint16 drugID, const QString &drugName, const QString &caller)
{
    recordCall(QStringLiteral("%1(%2, %3, %4)").arg(QLatin1String(job)).arg(drugID).arg(drugName, caller));
}

void hdnBrowserForm::PrintCIS(qint16 drugID, const QString &drugName, const QString &caller)
{
    record("PrintCIS", drugID, drugName, caller);
}

void hdnBrowserForm::PrintACF(qint16 drugID, const QString &drugName, const QString &caller)
{
    record("PrintACF", drugID, drugName, caller);
}

void hdnBrowserForm::PrintOCF(qint16 drugID, const QString &drugName, const QString &caller)
{
    record("PrintOCF", drugID, drugName, caller);
}

void hdnBrowserForm::PrintPCF(qint16 drugID, const QString &drugName, const QString &caller)
{
    record("PrintPCF", drugID, drugName, caller);
}

void hdnBrowserForm::PrintRecuvyra(qint16 drugID, const QString &drugName, const QString &caller)
{
    record("PrintRecuvyra", drugID, drugName, caller);
}
