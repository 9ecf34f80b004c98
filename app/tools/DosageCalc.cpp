/*
 * Implements the dosage calculator window. The constructor builds the widgets, wires them up,
 * fills the unit lists and the drug list, and loads the dosage page into the HTML view. An event
 * filter turns focus, clicks and Enter on the options and boxes into mode choices, and saves the
 * drug box's selection so it can be restored later. Calculate gathers every entry into a
 * DosageEntries and shows DosageCalculation's text. The drug area autocompletes the typed drug and
 * fills the page and the form tabs, and m_shownDrug lets refillDrugLists show that drug again or
 * clear the page.
 */
#include "DosageCalc.h"

#include "AppGlobals.h"
#include "AutoCompleteCombo.h"
#include "ComboBoxEvents.h"
#include "CustomizeBrowserPane.h"
#include "DosageCalculation.h"
#include "DosageDrugData.h"
#include "DosagePageFragments.h"
#include "DesignScale.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HTMLHelp.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "IDosage_Calculator.h"
#include "IMainWindow.h"
#include "MessageService.h"
#include "NumberBox.h"
#include "ProgramFolder.h"
#include "ScreenFit.h"
#include "ShowHelpTopic.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// At the header's 15 twips to a pixel, NarrowWidth 5125 would come to about 342 pixels; the
// rounding is up to DesignScale.
int pixels(int twips)
{
    return DesignScale::fromTwips(twips);
}

// Callers pass only FocusIn events, which the static cast relies on.
bool isUserFocus(const QEvent *event)
{
    // Focus coming back from a drop-down or with the window is no entering.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Tab reaches only the chosen option of a group, as the arrow keys move within it; a click
// still takes any.
void keepTabOnChosenOption(QButtonGroup *group)
{
    // The checked option gets StrongFocus and the others ClickFocus; buttonToggled calls this
    // again, so the Tab stop follows the choice.
    for (QAbstractButton *option : group->buttons())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}

DosageCalc::DosageCalc(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Must come before connectControls, which needs the widget pointers to be set.
    buildControls();
    connectControls();

    // Load: narrow, the first tab, the view without accelerators or context menu (the view
    // keeps them off after the customizer goes), the unit lists, the drugs, the dosage page.
    setFixedSize(pixels(NarrowWidth), pixels(NarrowHeight));
    m_tabs->setCurrentIndex(0);
    CustomizeBrowserPane(m_dosages);
    FillUnitLists();
    fillDrugList();
    // ShowDosages later writes into this page's txtGenericName and txtDosages elements, so the
    // page has to be loaded first.
    m_dosages->Navigate2(ProgramFolder::filePath(DosagePage));
    placeUnitListsLast();
}

// Defined here, where HTMLHelp is a complete type, so the unique_ptr member can delete it.
DosageCalc::~DosageCalc() = default;

void DosageCalc::frmInit()
{
}

void DosageCalc::closeEvent(QCloseEvent *event)
{
    event->accept();
    Forms::unload<DosageCalc>();
}

void DosageCalc::connectControls()
{
    connectGuarded(m_calculate, &QPushButton::clicked, this, [this](bool) { cmdCalculateClick(); });
    connectGuarded(m_expand, &QPushButton::clicked, this, [this](bool) { cmdExpandClick(); });
    connectGuarded(m_show, &QPushButton::clicked, this, [this](bool) { cmdShowClick(); });
    connectGuarded(m_help, &QPushButton::clicked, this,
                   [this](bool) { ShowHelpTopic(m_helpObject, HelpTopics::DosageCalculator); });

    PrepareAutoCompleteCombo(m_drug);
    auto *drugEvents = new ComboBoxEvents(m_drug);
    connectGuarded(drugEvents, &ComboBoxEvents::change, this, [this] { ComboChangeHandler(); });
    connectGuarded(drugEvents, &ComboBoxEvents::click, this, [this](int) { m_show->setEnabled(true); });
    // Kept so the next change can pass the last key to AutoCompleteCombo.
    connectGuarded(drugEvents, &ComboBoxEvents::keyPress, this, [this](int key) { m_lastKeyAscii = key; });
    m_drug->installEventFilter(this);
    // isAncestorOf also holds for the view itself, so focus landing on the view or anything inside
    // it is sent back to the drug box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_dosages->isAncestorOf(now))
            ErrorBoundary::run([this] { dosagesGotFocus(); }, this);
    });

    // Mode options are watched for focus-in, and weight options for Enter.
    for (QRadioButton *option : {m_perKg, m_perM2, m_tablet, m_liquid, m_pounds, m_kilos, m_grams})
        option->installEventFilter(this);
    for (QButtonGroup *group : std::as_const(m_optionGroups)) {
        keepTabOnChosenOption(group);
        connect(group, &QButtonGroup::buttonToggled, this, [group] { keepTabOnChosenOption(group); });
    }

    // The filter on the boxes catches clicks, so that a click in a box chooses its mode.
    for (QLineEdit *box : {m_weight, m_dosageKg, m_dosagePerKg, m_dosageM2, m_dosagePerM2, m_tabletStrength,
                           m_liquidAmount, m_liquidPer}) {
        NumberBox::apply(box);
        box->installEventFilter(this);
    }
}

bool DosageCalc::eventFilter(QObject *watched, QEvent *event)
{
    // The box takes the focus for its line edit and hands it its focus events.
    if (watched == m_drug && event->type() == QEvent::FocusOut) {
        QLineEdit *edit = m_drug->lineEdit();
        // With no selection, the caret position is saved with length 0. For example, selecting
        // "xi" in "amoxi" saves start 3 and length 2.
        m_drugSelectionStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        m_drugSelectionLength = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
        // Returning false lets the combo handle its focus-out as usual.
        return false;
    }
    if (auto *option = qobject_cast<QRadioButton *>(watched)) {
        const bool modeOption = option == m_perKg || option == m_perM2 || option == m_tablet || option == m_liquid;
        // modeSelection then moves the focus into the mode's first box.
        if (modeOption && event->type() == QEvent::FocusIn && isUserFocus(event)) {
            ErrorBoundary::run([&] { modeSelection(option); }, this);
        } else if (!modeOption && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter on a weight option moves on as Tab does.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // The synthetic Tab also passes through this filter, but it is not Enter, so it
                // goes through. Returning true stops the Enter itself.
                QCoreApplication::sendEvent(option, &tab);
                return true;
            }
        }
        return false;
    }
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && event->type() == QEvent::MouseButtonRelease) {
        // A click in a mode's box chooses the mode first.
        if (QRadioButton *option = modeOptionOf(box)) {
            ErrorBoundary::run(
                [&] {
                    modeSelection(option);
                    // modeSelection focuses the mode's first box, so this puts the focus back in
                    // the clicked box. A click in m_dosagePerKg stays in m_dosagePerKg.
                    box->setFocus(Qt::MouseFocusReason);
                },
                this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The weight box has no mode, so it returns null and a click there chooses nothing.
QRadioButton *DosageCalc::modeOptionOf(QLineEdit *box) const
{
    if (box == m_dosageKg || box == m_dosagePerKg)
        return m_perKg;
    if (box == m_dosageM2 || box == m_dosagePerM2)
        return m_perM2;
    if (box == m_tabletStrength)
        return m_tablet;
    if (box == m_liquidAmount || box == m_liquidPer)
        return m_liquid;
    return nullptr;
}

void DosageCalc::modeSelection(QRadioButton *option)
{
    // The option's group updates the others and fires buttonToggled, which moves the Tab stop.
    option->setChecked(true);
    // Only the boxes change: the unit lists stay enabled and the cat box keeps its mark.
    if (option == m_perKg || option == m_perM2) {
        const bool perM2 = option == m_perM2;
        m_dosageKg->setEnabled(!perM2);
        m_dosagePerKg->setEnabled(!perM2);
        m_dosageM2->setEnabled(perM2);
        m_dosagePerM2->setEnabled(perM2);
        // The cat box applies only to a dose per square metre.
        m_cat->setEnabled(perM2);
        (perM2 ? m_dosageM2 : m_dosageKg)->setFocus(Qt::OtherFocusReason);
    } else {
        const bool liquid = option == m_liquid;
        m_tabletStrength->setEnabled(!liquid);
        m_liquidAmount->setEnabled(liquid);
        m_liquidPer->setEnabled(liquid);
        (liquid ? m_liquidAmount : m_tabletStrength)->setFocus(Qt::OtherFocusReason);
    }
}

void DosageCalc::FillUnitLists()
{
    for (QComboBox *list : {m_dosageKgUnits, m_dosageM2Units, m_tabletUnits, m_liquidAmountUnits}) {
        list->clear();
        // Item data: the divisor from the unit to milligrams.
        list->addItem(QStringLiteral("mg"), 1);
        // For example, 500 in mcg divided by 1000 gives 0.5 mg.
        list->addItem(QStringLiteral("mcg"), 1000);
        list->addItem(QStringLiteral("ng"), 1000000);
        // Milligrams is the default unit.
        list->setCurrentIndex(0);
    }
}

void DosageCalc::fillDrugList()
{
    const QList<DosageDrugData::DrugEntry> drugs = DosageDrugData::genericNames();
    // m_drug emits no signals while it is cleared and refilled, so its change handling does not
    // run on the intermediate entries.
    const QSignalBlocker blocker(m_drug);
    m_drug->clear();
    for (const DosageDrugData::DrugEntry &drug : drugs)
        m_drug->addItem(drug.genericName, drug.drugId);
    // Filling chooses no entry.
    m_drug->setCurrentIndex(-1);
    // The box is editable, so the typed text is emptied as well.
    m_drug->setEditText(QString());
}

// --- Calculate -------------------------------------------------------------------------------

DosageEntries DosageCalc::entries() const
{
    DosageEntries entries;
    entries.weight = m_weight->text();
    entries.liquidAmount = m_liquidAmount->text();
    entries.liquidPer = m_liquidPer->text();
    entries.tablet = m_tabletStrength->text();
    entries.dosageKg = m_dosageKg->text();
    entries.dosagePerKg = m_dosagePerKg->text();
    entries.dosageM2 = m_dosageM2->text();
    entries.dosagePerM2 = m_dosagePerM2->text();
    // The divisors come from the item data set in FillUnitLists.
    entries.liquidAmountDivisor = m_liquidAmountUnits->currentData().toDouble();
    entries.tabletDivisor = m_tabletUnits->currentData().toDouble();
    entries.dosageKgDivisor = m_dosageKgUnits->currentData().toDouble();
    entries.dosageM2Divisor = m_dosageM2Units->currentData().toDouble();
    // Grams is the fallback when neither pounds nor kilos is checked.
    entries.weightUnit = m_pounds->isChecked()  ? DosageCodes::Pounds
                         : m_kilos->isChecked() ? DosageCodes::Kilograms
                                                : DosageCodes::Grams;
    entries.liquid = m_liquid->isChecked();
    // Any state other than per kg counts as per square metre.
    entries.perSquareMetre = !m_perKg->isChecked();
    // A partially checked cat box counts as a cat.
    entries.isCat = m_cat->checkState() != Qt::Unchecked;
    return entries;
}

void DosageCalc::cmdCalculateClick()
{
    // A failed calculation never leaves the previous dosage standing as the answer.
    try {
        // The result text is replaced only when run returns.
        m_result->setPlainText(DosageCalculation::run(entries()));
    } catch (const DxoError &error) {
        m_result->setPlainText(ResultPrompt);
        // Only an overflow gets a message box; other errors just reset the text. Exceptions
        // outside these two types are not caught here.
        if (error.number() == ErrorNumber::Overflow)
            MsgBox(OverflowMessage, MsgStyle::OKOnly | MsgStyle::Exclamation, AppGlobals::ProgramTitle, this);
    } catch (const std::exception &) {
        m_result->setPlainText(ResultPrompt);
    }
}

// --- Wide and narrow -------------------------------------------------------------------------

void DosageCalc::cmdExpandClick()
{
    // The button's text holds the state: ">" means narrow.
    if (m_expand->text() == QLatin1String(">")) {
        // The window is placed relative to the main window only when one is loaded; otherwise it
        // keeps its position.
        if (auto *main = dynamic_cast<QWidget *>(Forms::loaded<IMainWindow>()))
            move(main->pos() + QPoint(pixels(WideOffsetRight), pixels(WideOffsetDown)));
        ScreenFit::setFixedContentSize(this, QSize(pixels(WideWidth), pixels(WideHeight)));
        m_line2->show();
        m_drugArea->show();
        m_expand->setText(QStringLiteral("<"));
        m_expand->setToolTip(QStringLiteral("Hide Drug Information"));
        m_drug->setFocus(Qt::OtherFocusReason);
    } else {
        ScreenFit::setFixedContentSize(this, QSize(pixels(NarrowWidth), pixels(NarrowHeight)));
        m_line2->hide();
        m_drugArea->hide();
        m_expand->setText(QStringLiteral(">"));
        m_expand->setToolTip(QStringLiteral("Show Drug Information"));
    }
}

// --- The drug --------------------------------------------------------------------------------

void DosageCalc::ComboChangeHandler()
{
    const bool previousMatched = m_lastMatched;
    // A result of 0 or more counts as a match and enables Show, and m_lastMatched is fed into the
    // next call.
    if (AutoCompleteCombo(m_drug, m_lastKeyAscii, previousMatched) >= 0) {
        m_lastMatched = true;
        m_show->setEnabled(true);
    } else {
        m_lastMatched = false;
        m_show->setEnabled(false);
    }
}

void DosageCalc::dosagesGotFocus()
{
    const int start = m_drugSelectionStart;
    const int length = m_drugSelectionLength;
    m_drug->setFocus(Qt::OtherFocusReason);
    // Restores what the filter saved at focus-out; with length 0 this only places the caret.
    m_drug->lineEdit()->setSelection(start, length);
}

void DosageCalc::cmdShowClick()
{
    // The text as typed is used even if it is not a list entry, and it is remembered for
    // refillDrugLists.
    const QString drugName = m_drug->currentText();
    ShowDosages(drugName);
    ShowDrugForms(drugName);
    m_shownDrug = drugName;
}

bool DosageCalc::listsDrug(const QString &drugName) const
{
    // Only an exact, case-sensitive entry counts, and an empty name never does.
    return !drugName.isEmpty() && m_drug->findText(drugName, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void DosageCalc::refillDrugLists()
{
    // Read before fillDrugList empties the box.
    const QString typed = m_drug->currentText();
    const bool showEnabled = m_show->isEnabled();
    fillDrugList();
    if (listsDrug(typed)) {
        // Blocked so that restoring the entry does not run the change handler; Show keeps its
        // earlier state.
        const QSignalBlocker blocker(m_drug);
        m_drug->setCurrentIndex(m_drug->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        m_show->setEnabled(showEnabled);
    } else {
        m_show->setEnabled(false);
        m_lastMatched = false;
    }
    // When no drug has been shown yet, the page still says "Select a Drug".
    if (m_shownDrug.isEmpty())
        return;
    if (listsDrug(m_shownDrug)) {
        ShowDosages(m_shownDrug);
        ShowDrugForms(m_shownDrug);
        return;
    }
    // The shown drug has left the database, so the page and the forms are cleared.
    m_shownDrug.clear();
    m_dosages->hide();
    m_selectADrug->show();
    m_vetForms->clear();
    m_humanForms->clear();
}

void DosageCalc::ShowDosages(const QString &drugName)
{
    m_selectADrug->hide();
    m_mask->show();
    m_dosages->show();
    // The mask covers the view while it is rewritten, and the guard hides it on every exit,
    // including an exception.
    const auto unmask = qScopeGuard([this] { m_mask->hide(); });

    const std::shared_ptr<HtmlDocument> page = m_dosages->Document();
    const QList<AnimalTextRow> rows = DosageDrugData::dosageRows(drugName);
    page->setInnerHtml(QStringLiteral("txtGenericName"), DosagePageFragments::genericName(drugName));
    page->setInnerHtml(QStringLiteral("txtDosages"), DosagePageFragments::dosages(rows));
    // Redraws the view after its elements have changed.
    m_dosages->refresh();
}

void DosageCalc::ShowDrugForms(const QString &drugName)
{
    // A drug without a row for a target shows nothing there, not the previous drug's forms.
    m_vetForms->clear();
    m_humanForms->clear();
    // The tabs were cleared first, so a missing target stays empty.
    const DosageDrugData::DrugForms forms = DosageDrugData::drugForms(drugName);
    m_vetForms->setPlainText(forms.veterinary);
    m_humanForms->setPlainText(forms.human);
}
