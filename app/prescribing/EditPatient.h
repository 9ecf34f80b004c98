#pragma once

#include "ClientEditorData.h"

#include <QDialog>

class IClientListHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Add/Edit Patient": one patient's name and animal type, for the client shown in the client
// editor. Opened modally by the client editor, which it refreshes after a save and when it
// closes; closing unloads it.
class EditPatient : public QDialog {
    Q_OBJECT
public:
    explicit EditPatient(QWidget *parent = nullptr);

    void setCallingForm(IClientListHost *callingForm) { m_callingForm = callingForm; }
    // A new patient of client `clientId`.
    void frmAddSetup(qint32 clientId);
    // The stored patient, its stored size kept until the user picks a type.
    void LoadPatientData(qint32 patientId);
    // The animal types of the type box (done once, by the window's load).
    void PopulateCombos();

    QString Mode() const { return m_mode; }

    void done(int result) override;

private:
    void typeChange();
    void typePick(int index);
    void save();
    QString clientName() const;

    IClientListHost *m_callingForm = nullptr;
    QString m_mode;
    QList<ClientEditorData::AnimalType> m_types; // in step with the type box's entries
    int m_lastKeyAscii = 0;

    QLineEdit *m_name;
    QComboBox *m_type;
    QLabel *m_clientName;
    QLabel *m_clientId;
    QLabel *m_patientId;
    QLabel *m_animalSize;
    QPushButton *m_save;
};
