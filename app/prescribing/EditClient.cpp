#include "EditClient.h"

#include "ErrorBoundary.h"
#include "Forms.h"
#include "IClientListHost.h"

EditClient::EditClient(QWidget *parent)
    : StandInWindow(QStringLiteral("EditClient"), QStringLiteral("Add or Edit a Client"), parent)
{
}

void EditClient::setMode(const QString &mode)
{
    m_mode = mode;
    recordCall(QStringLiteral("Mode(%1)").arg(mode));
}

void EditClient::setClientID(qint32 clientId)
{
    recordCall(QStringLiteral("ClientID(%1)").arg(clientId));
}

void EditClient::setCallingForm(IClientListHost *callingForm)
{
    m_callingForm = callingForm;
}

void EditClient::LoadClientData()
{
    recordCall(QStringLiteral("LoadClientData()"));
}

void EditClient::PopulateCombos()
{
    recordCall(QStringLiteral("PopulateCombos()"));
}

void EditClient::done(int result)
{
    StandInWindow::done(result);
    // Closing unloads the editor; its opener shows the lists afresh.
    Forms::unload<EditClient>();
    if (IClientListHost *opener = m_callingForm)
        ErrorBoundary::run([opener] { opener->PopulateCombos(); });
}
