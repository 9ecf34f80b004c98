/*
 * Runs the prescription writer window: it fills the generic, brand and unit boxes, tracks the
 * chosen drug, and enables buttons from that drug and from the client and patient picker. A drug
 * is chosen through ComboClickHandlerDrug, which stores its ID in m_drugId as text and lists its
 * brands; a brand pick looks up its generic and chooses that. m_brandDriving is shared state,
 * raised while a brand choice flows into the generic box so that the brand text survives. The
 * constructor builds and wires the controls; frmInit then fills the drug lists and requires the
 * main window to be loaded.
 */
#include "PrescriptionGenerator.h"

#include "AutoCompleteCombo.h"
#include "ClientPatientPicker.h"
#include "ComboBoxEvents.h"
#include "ComboChain.h"
#include "ComboPrompt.h"
#include "DesignScale.h"
#include "DurationKeyFilter.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HTMLHelp.h"
#include "IDosageCalc.h"
#include "IInteractionMatrix.h"
#include "IMainWindow.h"
#include "IPrintWindow.h"
#include "PickList.h"
#include "PrescriptionButtons.h"
#include "ShowHelpTopic.h"
#include "Today.h"
#include "TypedKeyGuard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// ForUnits holds the same names that PrescriptionDuration::daysPerUnit accepts; TimesUnits adds
// "Once" and "As Needed", which FrequencyLayout lays out differently.
const QStringList GiveUnits = QStringLiteral("Tablets,Capsules,Milliliters,Teaspoons,Tablespoons,Dropperfuls,Grams,Ounces")
                                  .split(QLatin1Char(','));
const QStringList TimesUnits = QStringLiteral("Hours,Days,Weeks,Minutes,Months,Years,Once,As Needed").split(QLatin1Char(','));
const QStringList ForUnits = QStringLiteral("Hours,Days,Weeks,Minutes,Months,Years").split(QLatin1Char(','));

// Returns null when the box has no such direct child; connectControls creates one on each box
// before looking it up.
ComboBoxEvents *eventsOf(QComboBox *box)
{
    return box->findChild<ComboBoxEvents *>(QString(), Qt::FindDirectChildrenOnly);
}

}

PrescriptionGenerator::PrescriptionGenerator(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Controls come first, since filling and wiring use them; the picker calls EnableButtons
    // through its refresh.
    buildControls();
    fillUnitLists();
    connectControls();
    m_picker->setRefresh([this] { EnableButtons(); });
    // Loaded: open, with nothing chosen.
    m_isOpen = true;
    m_drugChosen = false;
}

PrescriptionGenerator::~PrescriptionGenerator() = default;

void PrescriptionGenerator::fillUnitLists()
{
    const std::pair<QComboBox *, const QStringList *> lists[] = {
        {m_giveUnits, &GiveUnits}, {m_timesUnits, &TimesUnits}, {m_forUnits, &ForUnits}};
    for (const auto &[box, items] : lists) {
        // The designed texts stay ("Hour" is not one of the frequency units).
        const QString designed = box->currentText();
        // Prepared before the items go in, then filled under a blocker so no change handler runs;
        // the designed text is put back with no entry selected.
        PrepareAutoCompleteCombo(box);
        const QSignalBlocker blocker(box);
        box->addItems(*items);
        box->setCurrentIndex(-1);
        box->setEditText(designed);
    }
}

void PrescriptionGenerator::connectControls()
{
    PrepareAutoCompleteCombo(m_generic);
    PrepareAutoCompleteCombo(m_brand);
    // One ComboBoxEvents per box, owned by that box and found again through eventsOf.
    for (QComboBox *box : {m_generic, m_brand, m_giveUnits, m_timesUnits, m_forUnits})
        new ComboBoxEvents(box);
    // While no drug is on show both drug boxes read the prompt; typing replaces it whole.
    for (QComboBox *box : {m_generic, m_brand})
        new ComboPrompt(box, NoDrugText);

    ComboBoxEvents *generic = eventsOf(m_generic);
    connectGuarded(generic, &ComboBoxEvents::change, this, [this] { ComboChangeHandlerDrug(); });
    connectGuarded(generic, &ComboBoxEvents::click, this, [this](int) { ComboClickHandlerDrug(); });
    connectGuarded(generic, &ComboBoxEvents::keyPress, this, [this](int key) { drugBoxKeyPress(m_generic, key); });

    ComboBoxEvents *brand = eventsOf(m_brand);
    connectGuarded(brand, &ComboBoxEvents::change, this, [this] { brandChange(); });
    // The flag is raised around ComboClickHandler so that the generic pick it makes keeps the
    // brand text.
    connectGuarded(brand, &ComboBoxEvents::click, this, [this](int) {
        m_brandDriving = true;
        ComboClickHandler();
        m_brandDriving = false;
    });
    connectGuarded(brand, &ComboBoxEvents::keyPress, this, [this](int key) {
        // Left raised for the change that follows; ComboChangeHandlerDrug and ComboClickHandler
        // lower it.
        m_brandDriving = true;
        drugBoxKeyPress(m_brand, key);
    });

    for (QComboBox *box : {m_giveUnits, m_timesUnits, m_forUnits}) {
        ComboBoxEvents *events = eventsOf(box);
        connectGuarded(events, &ComboBoxEvents::change, this, [this, box] { unitChange(box); });
        // The unit boxes write the same shared last-key field as the drug boxes.
        connectGuarded(events, &ComboBoxEvents::keyPress, this, [this](int key) { m_keys.lastKeyAscii = key; });
    }
    // Only a click redoes the layout; a typed frequency unit does so through unitChange's click
    // handler.
    connectGuarded(eventsOf(m_timesUnits), &ComboBoxEvents::click, this, [this](int) { applyFrequencyLayout(); });

    new TypedKeyGuard(m_forAmount, ComboBoxEvents::keyCode, DurationKeyFilter::decide);

    const std::pair<const char *, PrintJob> printButtons[] = {
        {"Command7", &IPrintWindow::PrintCIS}, {"Command2", &IPrintWindow::PrintACF},
        {"Command1", &IPrintWindow::PrintOCF}, {"Command8", &IPrintWindow::PrintPCF},
        {"Command9", &IPrintWindow::PrintRecuvyra}};
    for (const auto &[name, job] : printButtons) {
        // The init-capture copies the member pointer into each lambda.
        connectGuarded(findChild<QPushButton *>(QLatin1String(name)), &QPushButton::clicked, this,
                       [this, job = job](bool) { printJob(job); });
    }
    connectGuarded(m_printAndSave, &QPushButton::clicked, this, [this](bool) { Command4_Click(); });
    connectGuarded(findChild<QPushButton *>(QStringLiteral("Command5")), &QPushButton::clicked, this,
                   [this](bool) { Command5_Click(); });
    connectGuarded(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, this,
                   [this](bool) { openDosageCalc(); });
    connectGuarded(findChild<QPushButton *>(QStringLiteral("Command6")), &QPushButton::clicked, this,
                   [this](bool) { openInteractionMatrix(); });
    connectGuarded(findChild<QPushButton *>(QStringLiteral("cmdPGHelp")), &QPushButton::clicked, this,
                   [this](bool) { showHelp(); });
}

// --- Opening ------------------------------------------------------------------------------

void PrescriptionGenerator::frmInit()
{
    const IMainWindow *main = Forms::loaded<IMainWindow>();
    // Throws before any list is touched, so nothing is left half filled.
    if (!main)
        throw DxoError(ErrorNumber::InvalidUseOfNull, QStringLiteral("DXO"), QStringLiteral("The main window is not loaded."));

    fillDrugList(m_generic, PrescribingData::genericNames());
    fillDrugList(m_brand, PrescribingData::brandNames());
    // Refilling a list empties its box, so the drug on show is chosen afresh even when the
    // box showed its name already.
    if (main->hasCurrentDrug()) {
        // The brand is set first, so the generic, set last, decides the chosen drug.
        setBrandText(QString());
        setGenericText(main->currentDrugName());
    } else {
        setBrandText(NoDrugText);
        setGenericText(NoDrugText);
    }
    PopulateCombos();
    // On every opening the start date is reset to today and the picker's client is cleared.
    m_startDate->setDate(Today::date());
    m_picker->clearClientId();
}

void PrescriptionGenerator::fillDrugList(QComboBox *box, const QList<PrescribingData::ListEntry> &entries)
{
    // FillPickList only appends, so the box is cleared first, with the change handler that matches
    // it.
    const auto change = box == m_generic ? std::function<void()>([this] { ComboChangeHandlerDrug(); })
                                         : std::function<void()>([this] { brandChange(); });
    ClearCombo(box, change);
    FillPickList(box, entries);
}

void PrescriptionGenerator::PopulateCombos()
{
    m_picker->PopulateCombos();
}

void PrescriptionGenerator::closeEvent(QCloseEvent *event)
{
    // Closing unloads the writer: the next opening starts from the designed fields.
    event->accept();
    m_isOpen = false;
    Forms::unload<PrescriptionGenerator>();
}

// --- The drug ------------------------------------------------------------------------------

void PrescriptionGenerator::setGenericText(const QString &text)
{
    SetComboText(m_generic, text, [this] { ComboChangeHandlerDrug(); });
}

void PrescriptionGenerator::setBrandText(const QString &text)
{
    SetComboText(m_brand, text, [this] { brandChange(); });
}

void PrescriptionGenerator::drugBoxKeyPress(QComboBox *box, int keyCode)
{
    // Stored before Enter is handled, so AutoCompleteCombo sees this key.
    m_keys.lastKeyAscii = keyCode;
    // Enter completes and picks the entry that matches the text now.
    if (keyCode == KeyCode::Enter) {
        if (box == m_generic)
            ComboChangeHandlerDrug();
        else
            brandChange();
    }
}

void PrescriptionGenerator::ComboChangeHandlerDrug()
{
    // When both boxes read the same text, the pick is treated as brand-driven, so it does not
    // clear the brand box.
    if (m_brand->currentText() == m_generic->currentText())
        m_brandDriving = true;
    // Every Backspace steps back over the last typed character too.
    const int found = AutoCompleteCombo(m_generic, m_keys.lastKeyAscii, true);
    // A match chooses the drug as if its entry had been clicked.
    if (found >= 0) {
        ComboClickHandlerDrug();
    } else {
        // No match: the drug is no longer chosen and the brand list is cleared, but m_drugId keeps
        // the last ID.
        m_drugChosen = false;
        EnableButtons();
        m_genericBrand->clear();
    }
    // Lowered on every path, whatever raised it.
    m_brandDriving = false;
}

void PrescriptionGenerator::ComboClickHandlerDrug()
{
    m_drugChosen = true;
    EnableButtons();
    // The entry picked names the drug: two drugs may share a name.
    const auto drug = static_cast<qint16>(m_generic->currentData().toInt());
    const QStringList brands = PrescribingData::brandNamesOfDrug(drug);
    // Reads "generic: brand1, brand2"; a drug with no brands shows the name followed by ": "
    // alone.
    m_genericBrand->setText(m_generic->currentText() + QStringLiteral(": ") + brands.join(QStringLiteral(", ")));
    // A generic picked directly empties the brand box; one filled in from a brand keeps it.
    if (!m_brandDriving)
        setBrandText(QString());
    m_drugId->setText(QString::number(drug));
}

void PrescriptionGenerator::brandChange()
{
    // Raised before the picker's handler so that any generic change it causes keeps the brand;
    // ComboClickHandler or the next generic change lowers it.
    m_brandDriving = true;
    m_picker->ComboChangeHandler(m_brand, [this] {
        m_brandDriving = true;
        ComboClickHandler();
        m_brandDriving = false;
    });
}

void PrescriptionGenerator::ComboClickHandler()
{
    // The brand's own drug, by the entry picked: two drugs may share a brand name.
    const auto drug = static_cast<qint16>(m_brand->currentData().toInt());
    m_brandDriving = true;
    // The generic name is looked up by ID, not taken from the brand text.
    chooseGeneric(drug, PrescribingData::genericNameOfDrug(drug));
    m_brandDriving = false;
}

void PrescriptionGenerator::chooseGeneric(qint16 drug, const QString &genericName)
{
    // Saved because the change handler run by setGenericText lowers the flag on its way out.
    const bool brandDriving = m_brandDriving;
    setGenericText(genericName);
    // The type-ahead chooses the first generic entry with that name; another drug of the
    // same name is chosen by its ID.
    if (m_generic->currentData().toInt() != drug) {
        const int own = m_generic->findData(drug);
        if (own >= 0 && m_generic->itemText(own) == genericName) {
            m_brandDriving = brandDriving;
            // Selected under a blocker so no second change handler runs; the click handler is then
            // called directly with the restored flag.
            const QSignalBlocker blocker(m_generic);
            m_generic->setCurrentIndex(own);
            ComboClickHandlerDrug();
        }
    }
}

void PrescriptionGenerator::refillDrugLists()
{
    // Snapshot taken first, because fillDrugList empties both boxes.
    const bool chosen = m_drugChosen;
    const std::optional<qint16> drug = drugId();
    const QString generic = m_generic->currentText();
    const QString brand = m_brand->currentText();
    fillDrugList(m_generic, PrescribingData::genericNames());
    fillDrugList(m_brand, PrescribingData::brandNames());
    // Nothing chosen: the typed texts go back as they were.
    if (!chosen) {
        setBrandText(brand);
        setGenericText(generic);
        return;
    }
    const int row = drug ? m_generic->findData(*drug) : -1;
    // The drug also counts as gone when its entry now reads another name.
    if (row < 0 || m_generic->itemText(row) != generic) {
        // The drug is gone from the drug database: nothing stays chosen.
        setBrandText(QString());
        setGenericText(QString());
        m_drugId->clear();
        return;
    }
    // The brand is kept only when its first exact, case-sensitive entry belongs to the chosen
    // drug; otherwise the brand text is not restored and the generic is chosen again by ID.
    const int brandRow = m_brand->findText(brand, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!brand.isEmpty() && brandRow >= 0 && m_brand->itemData(brandRow).toInt() == *drug) {
        setBrandText(brand);
        // Setting the brand may already have chosen the drug through its handler; in that case
        // nothing is left to do.
        if (m_generic->currentData().toInt() == *drug)
            return;
    }
    chooseGeneric(*drug, generic);
}

// --- Units and frequency ------------------------------------------------------------------

void PrescriptionGenerator::unitChange(QComboBox *box)
{
    // Only the frequency unit box gets a click handler, so only a matched frequency unit redoes
    // the row's layout.
    const auto click = box == m_timesUnits ? std::function<void()>([this] { applyFrequencyLayout(); })
                                           : std::function<void()>();
    m_picker->ComboChangeHandler(box, click);
}

void PrescriptionGenerator::applyFrequencyLayout()
{
    // "Once", for example, hides "every" and the frequency amount, captions the row "repeat in" at
    // 855 twips wide, and moves the duration boxes to 6960 and 7860 twips.
    const FrequencyLayout layout = FrequencyLayout::forUnit(m_timesUnits->currentText());
    m_every->setVisible(layout.everyShown);
    m_timesAmount->setVisible(layout.everyShown);
    m_for->setText(layout.durationCaption);
    const QRect caption = DesignScale::fromTwips(FrequencyLayout::DurationCaptionLeft, FrequencyLayout::DurationCaptionTop,
                                                 layout.durationCaptionWidth, 0);
    // Only the caption's x, y and width come from the layout; its height stays as it is.
    m_for->setGeometry(caption.x(), caption.y(), caption.width(), m_for->height());
    m_forAmount->move(DesignScale::fromTwips(layout.forAmountLeft), m_forAmount->y());
    m_forUnits->move(DesignScale::fromTwips(layout.forUnitsLeft), m_forUnits->y());
}

// --- Buttons -------------------------------------------------------------------------------

void PrescriptionGenerator::EnableButtons()
{
    // Print & Save also needs a client and a valid patient from the picker.
    const PrescriptionButtonStates states =
        PrescriptionButtonStates::forChoice(m_drugChosen, m_picker->ClientChosen(), m_picker->ValidPatient());
    for (QPushButton *button : std::as_const(m_drugButtons))
        button->setEnabled(states.drugButtons);
    m_printAndSave->setEnabled(states.printAndSave);
}

void PrescriptionGenerator::printJob(PrintJob job)
{
    IPrintWindow *printer = Forms::get<IPrintWindow>();
    // The starting window is set before the job runs; a drug ID label that is not a number prints
    // as drug 0.
    printer->setStartingWindow(this);
    (printer->*job)(drugId().value_or(0), m_generic->currentText(), IPrintWindow::WriterCaller);
}

void PrescriptionGenerator::openDosageCalc()
{
    IDosageCalc *calculator = Forms::get<IDosageCalc>();
    calculator->frmInit();
    QWidget *window = Forms::window<QWidget>(calculator);
    window->show();
    window->raise();
}

void PrescriptionGenerator::openInteractionMatrix()
{
    IInteractionMatrix *matrix = Forms::get<IInteractionMatrix>();
    // Half-typed text that chose no drug is not passed on.
    matrix->frmInit(m_drugChosen ? m_generic->currentText() : QString());
    QWidget *window = Forms::window<QWidget>(matrix);
    window->show();
    window->raise();
}

void PrescriptionGenerator::showHelp()
{
    ShowHelpTopic(m_help, HelpTopics::PrescribeToPatient);
}

// --- What other windows read ----------------------------------------------------------------

bool PrescriptionGenerator::ValidPatient() const
{
    return m_picker->ValidPatient();
}

bool PrescriptionGenerator::ClientChosen() const
{
    return m_picker->ClientChosen();
}

std::optional<qint32> PrescriptionGenerator::PatientID() const
{
    return m_picker->patientId();
}

QString PrescriptionGenerator::clientText() const
{
    return m_picker->clientBox()->currentText();
}

QString PrescriptionGenerator::patientText() const
{
    return m_picker->patientBox()->currentText();
}

QString PrescriptionGenerator::prescriptionText() const
{
    return BuildPrescriptionText(prescriptionFields());
}

QString PrescriptionGenerator::vetComments() const
{
    return m_comments->text();
}

QString PrescriptionGenerator::progressText() const
{
    return m_progress->text();
}

void PrescriptionGenerator::setProgressText(const QString &text)
{
    m_progress->setText(text);
    // repaint, not update, so the text shows at once during a long run that does not return to the
    // event loop.
    m_progress->repaint();
}

std::optional<qint16> PrescriptionGenerator::drugId() const
{
    bool isNumber = false;
    // An empty or non-numeric label gives no ID.
    const int id = m_drugId->text().toInt(&isNumber);
    return isNumber ? std::optional<qint16>(static_cast<qint16>(id)) : std::nullopt;
}

PrescriptionFields PrescriptionGenerator::prescriptionFields() const
{
    // The brace order follows PrescriptionFields' members: generic name, dose, frequency,
    // duration, then start date.
    return {m_generic->currentText(),   m_giveAmount->text(), m_giveUnits->currentText(),
            m_timesAmount->text(),      m_timesUnits->currentText(), m_forAmount->text(),
            m_forUnits->currentText(),  m_startDate->date()};
}
