/*
 * Adds or edits one patient: a name field, a type box filled once from
 * ClientEditorData::patientTypes, and hidden labels holding the client ID, patient ID and animal
 * size as text. frmAddSetup sets the mode to "add" and LoadPatientData sets it to "edit"; save
 * turns the fields into an insert or an update according to that mode. Only typePick enables Save,
 * and it copies the picked type's size into its label. Every way of closing ends in done, which
 * unloads the dialog and refreshes the calling form.
 */
#include "EditPatient.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "AutoCompleteCombo.h"
#include "ClientEditorSql.h"
#include "ComboBoxEvents.h"
#include "ClientEditorClosing.h"
#include "ComboChain.h"
#include "EditClient.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "IClientListHost.h"
#include "MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// The label's text starts as its own name; frmAddSetup and LoadPatientData overwrite the labels
// they use, and save reads them back as text.
QLabel *hiddenLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(QLatin1String(name), parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}
}

EditPatient::EditPatient(QWidget *parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_type(new QComboBox(this))
    , m_clientName(new QLabel(this))
    , m_clientId(hiddenLabel("ClientID", this))
    , m_patientId(hiddenLabel("PatientID", this))
    , m_animalSize(hiddenLabel("AnimalSize", this))
    , m_save(new QPushButton(QStringLiteral("Save"), this))
{
    setObjectName(QStringLiteral("EditPatient"));
    setWindowTitle(QStringLiteral("Add/Edit Patient"));
    m_name->setObjectName(QStringLiteral("txtName"));
    m_type->setObjectName(QStringLiteral("cmbType"));
    m_clientName->setObjectName(QStringLiteral("lblClientName"));
    m_save->setObjectName(QStringLiteral("cmdSave"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *clientCaption = new QLabel(QStringLiteral("Client Name:"), this);
    clientCaption->setObjectName(QStringLiteral("lblClient"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(clientCaption, 0, 0);
    grid->addWidget(m_clientName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Patient Name:"), this), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Type:"), this), 2, 0);
    grid->addWidget(m_type, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    m_name->setMinimumWidth(DesignScale::pixels(240));

    PrepareAutoCompleteCombo(m_type);
    auto *events = new ComboBoxEvents(m_type);
    // typeChange hands this last key code to AutoCompleteCombo.
    connectGuarded(events, &ComboBoxEvents::keyPress, this, [this](int key) { m_lastKeyAscii = key; });
    connectGuarded(events, &ComboBoxEvents::change, this, [this] { typeChange(); });
    connectGuarded(events, &ComboBoxEvents::click, this, [this](int index) { typePick(index); });
    connectGuarded(m_save, &QPushButton::clicked, this, [this](bool) { save(); });
    // reject ends in done, so Cancel also unloads the dialog and refreshes the calling form.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_save->setEnabled(false);
    m_name->setFocus();

    // The window's load.
    m_mode = QStringLiteral("add");
    // Filled once here, so the box's entries and m_types stay index for index, as typePick needs.
    PopulateCombos();
}

void EditPatient::PopulateCombos()
{
    m_types = ClientEditorData::patientTypes();
    const QSignalBlocker blocker(m_type);
    for (const ClientEditorData::AnimalType &type : std::as_const(m_types))
        m_type->addItem(type.type);
    m_type->setCurrentIndex(-1);
    m_type->setEditText(QString());
}

QString EditPatient::clientName() const
{
    const EditClient *editor = Forms::loaded<EditClient>();
    return editor ? editor->clientName() : QString();
}

void EditPatient::frmAddSetup(qint32 clientId)
{
    m_mode = QStringLiteral("add");
    m_clientId->setText(QString::number(clientId));
    m_clientName->setText(clientName());
    m_name->clear();
    SetComboText(m_type, QString(), [this] { typeChange(); });
    // Disabled after SetComboText, whatever its handler enabled, so a new patient starts with Save
    // off.
    m_save->setEnabled(false);
    // Cleared last, so no size written by that handler carries over.
    m_animalSize->clear();
}

void EditPatient::LoadPatientData(qint32 patientId)
{
    const ClientEditorData::Patient stored = ClientEditorData::patient(patientId);
    m_patientId->setText(QString::number(patientId));
    m_clientId->setText(QString::number(stored.clientId));
    m_clientName->setText(clientName());
    m_name->setText(stored.name);
    // The stored type itself when it is listed; only then the first type it begins, so "Cat"
    // never loads as a "Cattle" listed before it.
    const int exact = m_type->findText(stored.type, Qt::MatchFixedString);
    if (exact >= 0) {
        {
            // Selected under a blocker so typeChange does not run; typePick then writes the listed
            // size and enables Save.
            const QSignalBlocker blocker(m_type);
            m_type->setCurrentIndex(exact);
        }
        typePick(exact);
    } else {
        SetComboText(m_type, stored.type, [this] { typeChange(); });
    }
    // The stored size stands until the user chooses a type.
    m_animalSize->setText(stored.size);
    m_mode = QStringLiteral("edit");
}

void EditPatient::typeChange()
{
    // No match disables Save but keeps the last size.
    const int found = AutoCompleteCombo(m_type, m_lastKeyAscii, true);
    if (found >= 0)
        typePick(found);
    else
        m_save->setEnabled(false);
}

void EditPatient::typePick(int index)
{
    // An index of -1 or one past the list changes nothing.
    if (index < 0 || index >= m_types.size())
        return;
    m_animalSize->setText(m_types.at(index).size);
    m_save->setEnabled(true);
}

void EditPatient::save()
{
    if (m_name->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("You need to enter a name for this patient."), MsgStyle::Exclamation,
               AppGlobals::ProgramTitle, this);
        return;
    }
    if (m_type->currentText().isEmpty()) {
        MsgBox(QStringLiteral("You need to choose a type for this patient."), MsgStyle::Exclamation,
               AppGlobals::ProgramTitle, this);
        return;
    }
    // toInt reads a label that is not a number as 0.
    const QString sql = m_mode == QLatin1String("add")
        ? ClientEditorSql::insertPatient(m_clientId->text().toInt(), m_name->text(), m_type->currentText(),
                                         m_animalSize->text())
        : ClientEditorSql::updatePatient(m_patientId->text().toInt(), m_name->text(), m_type->currentText(),
                                         m_animalSize->text());
    // A refused save keeps the window open with what the user typed.
    if (!ClientEditorData::run(sql))
        return;
    // accept then reaches done, which refreshes the calling form again while unloading.
    ClientEditorClosing::refreshAfterSave(m_callingForm);
    accept();
}

void EditPatient::done(int result)
{
    // The base class runs first, so the dialog is closed with its result before it is unloaded;
    // accept, reject and Escape all end here.
    QDialog::done(result);
    ClientEditorClosing::unloadAndRefresh<EditPatient>(m_callingForm);
}
