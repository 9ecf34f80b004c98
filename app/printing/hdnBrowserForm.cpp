#include "hdnBrowserForm.h"

hdnBrowserForm::hdnBrowserForm(QWidget *parent)
    : StandInWindow(QStringLiteral("hdnBrowserForm"), QStringLiteral("Print"), parent)
{
}

void hdnBrowserForm::PrintCIS(qint16 drugID, const QString &drugName, const QString &caller)
{
    recordCall(QStringLiteral("PrintCIS(%1, %2, %3)").arg(drugID).arg(drugName, caller));
}
