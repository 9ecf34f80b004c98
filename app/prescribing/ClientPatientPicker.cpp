/*
 * Builds the client and patient type-ahead pair, with Options choosing the box names, the caption
 * and whether patient state is kept. Each box's ComboBoxEvents feeds keyPressed, a change handler
 * and a pick handler. A change runs ComboChangeHandler, which completes the typed text and runs
 * the pick on a match. Picking a client loads that entry's patients by ID and shows the first one.
 * The ClientChosen and ValidPatient flags follow every result, and the host's refresh callback
 * runs after them. The shared TypeAheadKeys carries the last key and the last match across all the
 * host's type-ahead boxes.
 */
#include "ClientPatientPicker.h"

#include "AutoCompleteCombo.h"
#include "ComboBoxEvents.h"
#include "ComboChain.h"
#include "EditClient.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "PickList.h"
#include "PrescribingData.h"
#include "WrappingButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

ClientPatientPicker::Options ClientPatientPicker::writerOptions()
{
    // Fields in Options order: box names, caption, then tracksPatient and remembersMatches both
    // true.
    return {QStringLiteral("PGClientComboBox"), QStringLiteral("PGPatientComboBox"), QStringLiteral("Patient"), true,
            true};
}

ClientPatientPicker::Options ClientPatientPicker::managerOptions()
{
    // Both flags are false, so this picker never sets ValidPatient and always passes true as the
    // previous match.
    return {QStringLiteral("MCClientComboBox"), QStringLiteral("MCPatientComboBox"),
            QStringLiteral("Patients (for reference only)"), false, false};
}

ClientPatientPicker::ClientPatientPicker(const Options &options, TypeAheadKeys &keys, IClientListHost *host,
                                         QWidget *parent)
    : QWidget(parent)
    , m_options(options)
    , m_keys(keys)
    , m_host(host)
    , m_clientBox(new QComboBox(this))
    , m_patientBox(new QComboBox(this))
    , m_clientId(new QLabel(QStringLiteral("ClientID"), this))
    , m_patientId(new QLabel(QStringLiteral("PatientID"), this))
    , m_addClient(new WrappingButton(QStringLiteral(" Add / Edit       Clients"), this))
{
    setObjectName(QStringLiteral("ClientPatientPicker"));
    m_clientBox->setObjectName(options.clientBoxName);
    m_patientBox->setObjectName(options.patientBoxName);
    m_clientId->setObjectName(QStringLiteral("ClientID"));
    m_patientId->setObjectName(QStringLiteral("PatientID"));
    m_addClient->setObjectName(QStringLiteral("cmdAddClient"));
    m_clientId->hide();
    m_patientId->hide();
    // Clearing the name means a lookup by "PatientID" finds no label in the manager, although the
    // widget itself still exists.
    if (!options.tracksPatient)
        m_patientId->setObjectName(QString()); // the manager keeps no patient label

    auto *clientLabel = new QLabel(QStringLiteral("Client"), this);
    clientLabel->setObjectName(QStringLiteral("ClientLbl"));
    auto *patientLabel = new QLabel(options.patientCaption, this);
    patientLabel->setObjectName(QStringLiteral("PatientLbl"));
    clientLabel->setBuddy(m_clientBox);
    patientLabel->setBuddy(m_patientBox);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(clientLabel, 0, 0);
    grid->addWidget(patientLabel, 0, 1);
    grid->addWidget(m_clientBox, 1, 0);
    grid->addWidget(m_patientBox, 1, 1);
    // The Add / Edit button spans both rows of the third column; the client box gets three parts
    // of the width to the patient box's two.
    grid->addWidget(m_addClient, 0, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // Both boxes share keyPressed, so lastKeyAscii holds the key last pressed in either box, or in
    // any other box using the same keys.
    for (QComboBox *box : {m_clientBox, m_patientBox}) {
        PrepareAutoCompleteCombo(box);
        box->setMinimumContentsLength(12);
        auto *events = new ComboBoxEvents(box);
        connectGuarded(events, &ComboBoxEvents::keyPress, this, [this](int code) { keyPressed(code); });
    }
    // Fetches the ComboBoxEvents object the loop above created for each box, so the change and
    // click handlers attach to it.
    auto *clientEvents = m_clientBox->findChild<ComboBoxEvents *>();
    connectGuarded(clientEvents, &ComboBoxEvents::change, this, [this] { clientChange(); });
    connectGuarded(clientEvents, &ComboBoxEvents::click, this, [this](int) { clientPick(); });
    auto *patientEvents = m_patientBox->findChild<ComboBoxEvents *>();
    connectGuarded(patientEvents, &ComboBoxEvents::change, this, [this] { patientChange(); });
    connectGuarded(patientEvents, &ComboBoxEvents::click, this, [this](int) { patientPick(); });
    connectGuarded(m_addClient, &QPushButton::clicked, this, [this](bool) { openClientEditor(); });
}

void ClientPatientPicker::keyPressed(int keyCode)
{
    m_keys.lastKeyAscii = keyCode;
}

void ClientPatientPicker::refresh()
{
    // Does nothing until the host has called setRefresh.
    if (m_refresh)
        m_refresh();
}

void ClientPatientPicker::PopulateCombos()
{
    // Emptying the client box works as when the user empties it: the flags go.
    ClearCombo(m_clientBox, [this] { clientChange(); });
    // Clearing the patient box runs its change handler too, so the writer's ValidPatient is
    // dropped along with ClientChosen.
    ClearCombo(m_patientBox, [this] { patientChange(); });
    // Only clients are refilled; the patient box stays empty until a client is picked.
    FillPickList(m_clientBox, PrescribingData::clients());
}

qint32 ClientPatientPicker::ComboChangeHandler(QComboBox *box, const std::function<void()> &click)
{
    // The manager always passes true, so its completion acts as if the previous one had matched.
    const bool previousMatched = m_options.remembersMatches ? m_keys.lastMatched : true;
    const int found = AutoCompleteCombo(box, m_keys.lastKeyAscii, previousMatched);
    // Which box ran is told by the box itself: a unit box showing a client's name is no client.
    const bool isClientBox = box == m_clientBox;
    const bool isPatientBox = box == m_patientBox && m_options.tracksPatient;
    // found is the index of the completed entry. For example, typing "Sm" with an entry Smith
    // whose data is 42 completes to Smith, runs the box's pick and returns 42.
    if (found >= 0) {
        m_keys.lastMatched = true;
        if (click)
            click();
        if (isClientBox)
            m_clientChosen = true;
        if (isPatientBox)
            m_validPatient = true;
        refresh();
        return box->itemData(found).toInt();
    }
    // A client text that matches nothing also blanks the patient box; the patient handler then
    // runs and clears ValidPatient in the writer.
    if (isClientBox) {
        m_clientChosen = false;
        SetComboText(m_patientBox, QString(), [this] { patientChange(); });
    }
    if (isPatientBox)
        m_validPatient = false;
    refresh();
    m_keys.lastMatched = false;
    return -1;
}

void ClientPatientPicker::clientChange()
{
    const qint32 id = ComboChangeHandler(m_clientBox, [this] { clientPick(); });
    // On -1 the ClientID label keeps the ID of the last match or pick.
    if (id >= 0)
        m_clientId->setText(QString::number(id));
}

void ClientPatientPicker::clientPick()
{
    // With no client text there is nothing to load, and the flags stay as they are.
    if (m_clientBox->currentText().isEmpty())
        return;
    m_clientChosen = true;
    // The patients of the entry picked, not of the first client with its name.
    const qint32 clientId = m_clientBox->currentData().toInt();
    const QList<PrescribingData::ListEntry> patients = PrescribingData::patientsOfClient(clientId);
    ClearCombo(m_patientBox, [this] { patientChange(); });
    FillPickList(m_patientBox, patients);
    // Shows the first patient, or blanks the box when the client has none. In the writer,
    // ValidPatient then follows whether a patient is shown.
    SetComboText(m_patientBox, patients.isEmpty() ? QString() : patients.first().text, [this] { patientChange(); });
    m_clientId->setText(QString::number(clientId));
    m_clientChosen = true;
    if (m_options.tracksPatient)
        m_validPatient = !m_patientBox->currentText().isEmpty();
    refresh();
}

void ClientPatientPicker::patientChange()
{
    ComboChangeHandler(m_patientBox, [this] { patientPick(); });
}

void ClientPatientPicker::patientPick()
{
    if (!m_options.tracksPatient)
        return; // the manager's patient list is for reference only
    // A patient counts only while a client is shown; its ID is taken from the entry's item data.
    if (!m_clientBox->currentText().isEmpty()) {
        m_patientId->setText(QString::number(m_patientBox->currentData().toInt()));
        m_validPatient = true;
    } else {
        m_validPatient = false;
    }
    refresh();
}

void ClientPatientPicker::clearClientId()
{
    m_clientId->setText(QString());
}

std::optional<qint32> ClientPatientPicker::patientId() const
{
    // The label starts with the text "PatientID", which fails toInt, so nothing is returned until
    // a patient has been picked.
    bool isNumber = false;
    const qint32 id = m_patientId->text().toInt(&isNumber);
    return isNumber ? std::optional<qint32>(id) : std::nullopt;
}

void ClientPatientPicker::openClientEditor()
{
    // The one editor instance is used both as a dialog window and through IEditClient.
    EditClient *window = Forms::get<EditClient>();
    IEditClient *editor = window;
    // The mode goes first: the editor's controls depend on it.
    if (m_clientChosen) {
        editor->setMode(IEditClient::EditMode);
        // The ID comes from the ClientID label, which was set at the last pick or matching change.
        editor->setClientID(m_clientId->text().toInt());
        window->setWindowTitle(QStringLiteral("Edit Client Record"));
        editor->setCallingForm(m_host);
        // Edit mode loads the fields first and then the patient list for that ID; add mode loads
        // nothing.
        editor->LoadClientData();
        editor->PopulateCombos();
    } else {
        editor->setMode(IEditClient::AddMode);
        window->setWindowTitle(QStringLiteral("Add Client Record"));
        editor->setCallingForm(m_host);
    }
    // The editor is made a dialog of this picker's top-level window and shown modally. exec
    // returns once it closes, and closing unloads it.
    window->setParent(this->window(), Qt::Dialog);
    window->exec();
}
