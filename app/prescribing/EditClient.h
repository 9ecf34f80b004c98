#pragma once

#include "ClientRecord.h"
#include "IClientListHost.h"
#include "IEditClient.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Add or Edit a Client": one client's nine fields and its patients. Opened modally by the
// Add / Edit Clients button of the prescription writer and of the client manager, in add mode
// or for the picked client; it refreshes its opener after a save and when it closes, and
// closing unloads it. It is itself the opener of the patient editor.
class EditClient : public QDialog, public IEditClient, public IClientListHost {
    Q_OBJECT
public:
    explicit EditClient(QWidget *parent = nullptr);

    QString Mode() const override { return m_mode; }
    void setMode(const QString &mode) override;
    void setClientID(qint32 clientId) override;
    void setCallingForm(IClientListHost *callingForm) override { m_callingForm = callingForm; }
    void LoadClientData() override;
    // Refills the patient list of the client in ClientID.
    void PopulateCombos() override;
    // Add mode with empty fields.
    void frmAddSetup();

    // The name as typed, for the patient editor's caption.
    QString clientName() const;

    void done(int result) override;

private:
    ClientRecord typedRecord() const;
    void showRecord(const ClientRecord &record);
    void patientChange();
    void newClient();
    void addPatient();
    void editPatient();
    void save();
    bool hasClientId() const;

    QString m_mode;
    IClientListHost *m_callingForm = nullptr;
    int m_lastKeyAscii = 0;

    QList<QLineEdit *> m_fields; // in the order of ClientRecord
    QComboBox *m_patients;
    QLabel *m_clientId;
    QPushButton *m_newClient;
    QPushButton *m_addPatient;
    QPushButton *m_editPatient;
};
