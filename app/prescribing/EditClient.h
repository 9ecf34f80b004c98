#pragma once

#include "IEditClient.h"
#include "StandInWindow.h"

#include <QPointer>

// Stand-in for the client editor until it is built: records what its opener sets, and on
// closing refreshes the opener's lists and unloads itself, as the editor does.
class EditClient : public StandInWindow, public IEditClient {
    Q_OBJECT
public:
    explicit EditClient(QWidget *parent = nullptr);

    QString Mode() const override { return m_mode; }
    void setMode(const QString &mode) override;
    void setClientID(qint32 clientId) override;
    void setCallingForm(IClientListHost *callingForm) override;
    void LoadClientData() override;
    void PopulateCombos() override;

    void done(int result) override;

private:
    QString m_mode;
    IClientListHost *m_callingForm = nullptr;
};
