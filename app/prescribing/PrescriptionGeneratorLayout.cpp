// The writer's controls and where they stand. Positions are in design pixels (DesignScale); the frequency row's
// duration part moves with the frequency unit (applyFrequencyLayout).
#include "PrescriptionGenerator.h"

#include "ClientPatientPicker.h"
#include "DesignScale.h"
#include "NamedControl.h"
#include "ShortDate.h"
#include "WrappingButton.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a caption label under the given object name at the given design rectangle, and returns it
// so the captions that change later can be kept.
QLabel *label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    return named(new QLabel(caption, parent), name, geometry);
}

// Editable, so a unit missing from the list can be typed in; the box starts with no items, so the
// starting text only shows in the edit field.
QComboBox *unitBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *box = named(new QComboBox(parent), name, geometry);
    box->setEditable(true);
    box->setEditText(text);
    return box;
}

// Each amount starts at "1", so an untouched dose row reads one unit, once per one unit, for one
// unit.
QLineEdit *amountBox(QWidget *parent, const char *name, const QRect &geometry)
{
    return named(new QLineEdit(QStringLiteral("1"), parent), name, geometry);
}

// A sunken horizontal rule that separates the window's sections.
QFrame *line(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = named(new QFrame(parent), name, geometry);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

}

// Makes every child control in one pass at fixed design positions; the fields other methods keep
// are the only handles to these controls, so any control read later must be stored here.
void PrescriptionGenerator::buildControls()
{
    setObjectName(QStringLiteral("PrescriptionGenerator"));
    setWindowTitle(QStringLiteral("Prescription Generator"));
    // The size is fixed because every control is placed at an absolute design position, not by a
    // layout; 820 by 456 design pixels are scaled by DesignScale.
    setFixedSize(DesignScale::pixels(QSize(820, 456)));

    // Drawn first, so the dose rows stand on it.
    auto *doseFrame = named(new QGroupBox(this), "Frame2", QRect(8, 256, 608, 120));

    auto *heading = label(this, "DrugComboBoxLbl", QStringLiteral("Prescribe Drug By:"), QRect(16, 10, 240, 20));
    // The label's own font is copied and only made bold, so the heading keeps the family and size
    // of the other captions.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    label(this, "Label1", QStringLiteral("Generic Name:"), QRect(16, 34, 200, 18));
    m_generic = named(new QComboBox(this), "PGDrugComboBox", QRect(16, 52, 280, 26));
    label(this, "Label7", QStringLiteral("Brand Name:"), QRect(312, 34, 200, 18));
    m_brand = named(new QComboBox(this), "PGDrugComboBoxBrand", QRect(312, 52, 280, 26));
    // Two lines of wrapped text fit in its 36-pixel height; it starts empty.
    m_genericBrand = label(this, "lblGenericBrand", QString(), QRect(16, 82, 592, 36));
    m_genericBrand->setWordWrap(true);
    m_genericBrand->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *recipient = named(new QGroupBox(QStringLiteral("Prescription Recipient"), this), "Frame1",
                            QRect(8, 122, 608, 96));
    // The picker gets the window's own type-ahead keys, and it sits in the recipient frame through
    // a layout so that it fills the frame.
    m_picker = new ClientPatientPicker(ClientPatientPicker::writerOptions(), m_keys, this, recipient);
    auto *recipientLayout = new QVBoxLayout(recipient);
    recipientLayout->addWidget(m_picker);
    line(this, "Line1", QRect(8, 228, 608, 4));

    // The captions sit 4 pixels below the 26-pixel boxes on their row (275 against 271) so that
    // their text lines up with the boxes' text.
    label(this, "Label3", QStringLiteral("Give"), QRect(16, 275, 34, 18));
    m_giveAmount = amountBox(this, "txtGiveAmount", QRect(52, 271, 44, 26));
    m_giveUnits = unitBox(this, "cmbGiveUnits", QStringLiteral("Tablets"), QRect(100, 271, 112, 26));
    m_every = label(this, "Label4", QStringLiteral("every"), QRect(218, 275, 38, 18));
    m_timesAmount = amountBox(this, "txtTimesAmount", QRect(258, 271, 40, 26));
    // Wide enough for "As Needed"; the duration boxes follow (FrequencyLayout).
    m_timesUnits = unitBox(this, "cmbTimesUnits", QStringLiteral("Hour"), QRect(302, 271, 100, 26));
    m_for = label(this, "Label5", QStringLiteral("for"), QRect(406, 275, 25, 18));
    m_forAmount = amountBox(this, "txtForAmount", QRect(432, 271, 52, 26));
    m_forUnits = unitBox(this, "cmbForUnits", QStringLiteral("Hours"), QRect(492, 271, 88, 26));

    label(this, "Label6", QStringLiteral("Starting On:"), QRect(16, 310, 92, 18));
    // The date is shown in the same short form that the printed sentence uses for the start date.
    m_startDate = named(new QDateEdit(this), "DatePicker", QRect(112, 306, 140, 26));
    m_startDate->setCalendarPopup(true);
    m_startDate->setDisplayFormat(ShortDate::pattern());
    label(this, "Label2", QStringLiteral("Vet Comments"), QRect(16, 344, 92, 18));
    m_comments = named(new QLineEdit(this), "PGVetCommentsTextBox", QRect(112, 340, 492, 26));
    // The frame is lowered once the dose rows exist, which puts it below them in the stacking
    // order so it never covers them or takes their clicks.
    doseFrame->lower();

    // An empty line for the progress text of the print and save steps.
    m_progress = label(this, "lblProgress", QString(), QRect(16, 384, 600, 20));
    line(this, "Line2", QRect(8, 408, 608, 4));

    auto button = [this](const char *name, const QString &caption, const QRect &geometry) {
        // A WrappingButton is made but handed back as a plain QPushButton, so every button field
        // and list holds the same type.
        return named(static_cast<QPushButton *>(new WrappingButton(caption, this)), name, geometry);
    };
    m_printAndSave = button("Command4", QStringLiteral("   Print Prescription   Save to This Patient"),
                            QRect(632, 12, 176, 48));
    auto *printOnly = button("Command5", QStringLiteral("Print Prescription (Without Saving)"), QRect(632, 66, 176, 48));
    auto *clientSheet = button("Command7", QStringLiteral("Print Client Info Sheet"), QRect(632, 132, 176, 40));
    auto *anesthesia = button("Command2", QStringLiteral("    Print Anesthesia            Consent Form"),
                              QRect(632, 178, 176, 40));
    auto *offLabel = button("Command1", QStringLiteral("Print Off-Label Consent Form"), QRect(632, 224, 176, 40));
    auto *proheart = button("Command8", QStringLiteral("Print Proheart 6 Consent Form"), QRect(632, 270, 176, 40));
    auto *recuvyra = button("Command9", QStringLiteral("Print Recuvyra Consent Form"), QRect(632, 316, 176, 40));
    // These six buttons, and print-and-save, start disabled; the dosage calculator, the
    // interaction matrix and the help button are not kept and stay enabled.
    m_drugButtons = {offLabel, anesthesia, printOnly, clientSheet, proheart, recuvyra};
    button("Command3", QStringLiteral("Dosage Calculator"), QRect(16, 418, 160, 30));
    button("Command6", QStringLiteral("Interaction Matrix"), QRect(184, 418, 160, 30));
    button("cmdPGHelp", QStringLiteral("?"), QRect(776, 418, 32, 30));
    for (QPushButton *drugButton : m_drugButtons)
        drugButton->setEnabled(false);
    m_printAndSave->setEnabled(false);

    // The IDs the other windows read.
    m_drugId = label(this, "DrugID", QStringLiteral("DrugID"), QRect());
    m_drugId->hide();
}
