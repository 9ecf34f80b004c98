#pragma once

#include "IClientListHost.h"
#include "IClientManager.h"
#include "TypeAheadKeys.h"

#include <QDialog>

class ClientPatientPicker;

// "Manage Clients": a client looked up with its patients (for reference only), and the client
// editor opened for that client or for a new one. Opened modally by the main window, which
// unloads it when it closes, so every opening starts with empty boxes.
class frmManageClients : public QDialog, public IClientListHost, public IClientManager {
    Q_OBJECT
public:
    explicit frmManageClients(QWidget *parent = nullptr);

    void PopulateCombos() override;

    ClientPatientPicker *picker() const { return m_picker; }

private:
    TypeAheadKeys m_keys;
    ClientPatientPicker *m_picker;
};
