/*
 * Builds the client dialog from a table of nine fields, a patient type-ahead box, and the New
 * Client, Add Patient, Edit Patient, Save and Cancel buttons. The opener sets the mode first, then
 * the ID and calling form, then calls LoadClientData and PopulateCombos to fill the fields and the
 * patient list. In add mode, Save inserts the client and keeps the dialog open in edit mode so
 * patients can be added. In edit mode, Save updates the client, refreshes the opener and closes.
 * Every close goes through done, which unloads the dialog and refreshes the opener again.
 */
#include "EditClient.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "AutoCompleteCombo.h"
#include "ClientEditorData.h"
#include "ClientEditorSql.h"
#include "ComboBoxEvents.h"
#include "ClientEditorClosing.h"
#include "ComboChain.h"
#include "EditPatient.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "MessageService.h"
#include "PickList.h"
#include "PrescribingData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A line edit's object name and the caption of the label beside it.
struct Field {
    const char *name;
    const char *caption;
};
// In the order of ClientRecord.
const Field Fields[] = {
    {"txtName", "Name:"},           {"txtAddr1", "Address 1:"},     {"txtAddr2", "Address 2:"},
    {"txtCity", "City:"},           {"txtState", "State:"},         {"txtZIP", "ZIP Code:"},
    {"txtDayPhone", "Day Phone:"},  {"txtEveningPhone", "Evening Phone:"}, {"txtEmail", "Email:"},
};

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(QLatin1String(name));
    return created;
}

}

EditClient::EditClient(QWidget *parent)
    : QDialog(parent)
    , m_patients(new QComboBox(this))
    , m_clientId(new QLabel(QStringLiteral("ClientID"), this))
    , m_newClient(button("cmdNewClient", QStringLiteral("New Client"), this))
    , m_addPatient(button("cmdAddPatient", QStringLiteral("Add Patient"), this))
    , m_editPatient(button("cmdEditPatient", QStringLiteral("Edit Patient"), this))
{
    setObjectName(QStringLiteral("EditClient"));
    setWindowTitle(QStringLiteral("Add or Edit a Client"));
    m_clientId->setObjectName(QStringLiteral("ClientID"));
    m_clientId->hide();
    m_patients->setObjectName(QStringLiteral("cmbPatient"));

    auto *grid = new QGridLayout(this);
    int row = 0;
    // Rows are added in Fields order, so m_fields[i] matches ClientRecord's i-th member;
    // typedRecord and showRecord both rely on this.
    for (const Field &field : Fields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(field.name));
        m_fields.append(edit);
        grid->addWidget(new QLabel(QLatin1String(field.caption), this), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // Only the name field gets a minimum width; the other fields follow the grid column.
    m_fields.first()->setMinimumWidth(DesignScale::pixels(280));
    grid->addWidget(new QLabel(QStringLiteral("Patient Name:"), this), row, 0);
    grid->addWidget(m_patients, row++, 1);
    auto *patientButtons = new QHBoxLayout;
    patientButtons->addWidget(m_addPatient);
    patientButtons->addWidget(m_editPatient);
    patientButtons->addStretch();
    grid->addLayout(patientButtons, row++, 1);
    auto *save = button("cmdSave", QStringLiteral("Save"), this);
    auto *cancel = button("cmdCancel", QStringLiteral("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_newClient);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, row, 0, 1, 2);

    PrepareAutoCompleteCombo(m_patients);
    auto *events = new ComboBoxEvents(m_patients);
    connectGuarded(events, &ComboBoxEvents::keyPress, this, [this](int key) { m_lastKeyAscii = key; });
    connectGuarded(events, &ComboBoxEvents::change, this, [this] { patientChange(); });
    // Picking a patient from the list enables Edit Patient without any type-ahead check.
    connectGuarded(events, &ComboBoxEvents::click, this, [this](int) { m_editPatient->setEnabled(true); });
    connectGuarded(save, &QPushButton::clicked, this, [this](bool) { this->save(); });
    // Cancel rejects, which still runs done, so the dialog is unloaded and the opener refreshed.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connectGuarded(m_newClient, &QPushButton::clicked, this, [this](bool) { newClient(); });
    connectGuarded(m_addPatient, &QPushButton::clicked, this, [this](bool) { addPatient(); });
    connectGuarded(m_editPatient, &QPushButton::clicked, this, [this](bool) { editPatient(); });

    // All three buttons start disabled. setMode enables Add Patient outside add mode, and
    // LoadClientData or a successful add enables New Client.
    m_newClient->setEnabled(false);
    m_addPatient->setEnabled(false);
    m_editPatient->setEnabled(false);
    m_fields.first()->setFocus();
}

void EditClient::setMode(const QString &mode)
{
    m_mode = mode;
    // What the window's load decides by the mode its opener set first.
    m_addPatient->setEnabled(mode != AddMode);
}

void EditClient::setClientID(qint32 clientId)
{
    // The ID is kept as label text; other methods read it back with toInt.
    m_clientId->setText(QString::number(clientId));
}

bool EditClient::hasClientId() const
{
    bool isNumber = false;
    // The label starts with the text "ClientID" and is cleared by frmAddSetup, so neither reads as
    // a number; only an ID that has been set does.
    m_clientId->text().toInt(&isNumber);
    return isNumber;
}

void EditClient::LoadClientData()
{
    // Reads the client by the ID in the label, and a column with no value shows as an empty field.
    showRecord(ClientEditorData::client(m_clientId->text().toInt()));
    // New Client is offered only once an existing client is shown.
    m_newClient->setEnabled(true);
}

void EditClient::PopulateCombos()
{
    ClearCombo(m_patients, [this] { patientChange(); });
    // After clearing, no patient is selected, so Edit Patient waits for a new pick or a matching
    // entry.
    m_editPatient->setEnabled(false);
    // Without a client ID, as in add mode, the list stays empty.
    if (hasClientId())
        FillPickList(m_patients, PrescribingData::patientsOfClient(m_clientId->text().toInt()));
}

void EditClient::frmAddSetup()
{
    m_mode = AddMode;
    showRecord({});
    ClearCombo(m_patients, [this] { patientChange(); });
    // Clearing the label makes hasClientId false until a client is added.
    m_clientId->clear();
    m_newClient->setEnabled(false);
}

QString EditClient::clientName() const
{
    return m_fields.first()->text();
}

ClientRecord EditClient::typedRecord() const
{
    return {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(), m_fields[4]->text(),
            m_fields[5]->text(), m_fields[6]->text(), m_fields[7]->text(), m_fields[8]->text()};
}

void EditClient::showRecord(const ClientRecord &record)
{
    const QString values[] = {record.Name,  record.Address1,  record.Address2,      record.City,  record.State,
                              record.ZIP,   record.Day_Phone, record.Evening_Phone, record.Email};
    // values is in ClientRecord order, the same order as m_fields.
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(values[i]);
}

void EditClient::patientChange()
{
    // Always passes true as the previous match; Edit Patient is enabled only while the typed text
    // completes to an entry.
    m_editPatient->setEnabled(AutoCompleteCombo(m_patients, m_lastKeyAscii, true) >= 0);
}

void EditClient::newClient()
{
    setWindowTitle(QStringLiteral("Add Client Record"));
    frmAddSetup();
    // frmAddSetup leaves the patient buttons alone, so they are disabled here until a save gives
    // the new client an ID.
    m_editPatient->setEnabled(false);
    m_addPatient->setEnabled(false);
}

void EditClient::addPatient()
{
    EditPatient *editor = Forms::get<EditPatient>();
    editor->setCallingForm(this);
    // Add Patient is disabled in add mode, so this runs only for a loaded or just-added client,
    // whose ID is in the label.
    editor->frmAddSetup(m_clientId->text().toInt());
    editor->setWindowTitle(QStringLiteral("Add Patient Record"));
    editor->setParent(this, Qt::Dialog);
    editor->exec();
}

void EditClient::editPatient()
{
    const int index = m_patients->currentIndex();
    // With no entry selected there is nothing to edit; otherwise the patient is found by the
    // entry's item data, not its shown name.
    if (index < 0)
        return;
    const qint32 patientId = m_patients->itemData(index).toInt();
    EditPatient *editor = Forms::get<EditPatient>();
    editor->setCallingForm(this);
    editor->LoadPatientData(patientId);
    editor->setWindowTitle(QStringLiteral("Edit Patient Record"));
    editor->setParent(this, Qt::Dialog);
    editor->exec();
}

void EditClient::save()
{
    // A name of blanks would be stored as an empty name.
    if (clientName().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("You need to enter a name for this client."), MsgStyle::Exclamation,
               AppGlobals::ProgramTitle, this);
        return;
    }
    const ClientRecord typed = typedRecord();
    if (m_mode == AddMode) {
        // The new row's own ID; a refused insert leaves the editor adding, with what was typed.
        const std::optional<qint32> added = ClientEditorData::addClient(typed);
        if (!added)
            return;
        // Switching to edit mode means a second Save updates the row just inserted instead of
        // inserting it again.
        m_mode = EditMode;
        setClientID(*added);
        m_addPatient->setEnabled(true);
        // The opener's lists are refreshed now, although this dialog stays open for adding
        // patients.
        if (m_callingForm)
            m_callingForm->PopulateCombos();
        MsgBox(QStringLiteral("New client has been added, you may now add patients."), MsgStyle::Information,
               QStringLiteral("Client added"), this);
        m_newClient->setEnabled(true);
        return;
    }
    // A refused update keeps the editor open with what was typed.
    if (!ClientEditorData::run(ClientEditorSql::updateClient(typed, m_clientId->text().toInt())))
        return;
    // The opener and the main window are refreshed before accept. accept then runs done, which
    // refreshes the opener's lists once more and unloads the dialog.
    ClientEditorClosing::refreshAfterSave(m_callingForm);
    accept();
}

void EditClient::done(int result)
{
    // The base done closes the dialog first; the unload and refresh follow for Save, Cancel or any
    // other close.
    QDialog::done(result);
    ClientEditorClosing::unloadAndRefresh<EditClient>(m_callingForm);
}
