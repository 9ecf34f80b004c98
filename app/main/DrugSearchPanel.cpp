/*
 * Runs the Search tab's five search modes over controls that the window built. The fill methods
 * load the boxes. Box and option events from the window arrive as boxChange, boxKeyPress,
 * boxGotFocus, boxClick and optionClick, and ComboChangeHandler runs the type-ahead and enables
 * SrchBtn only on a match. search acts on the checked option: it shows a drug through the window's
 * actions or fills the result list. The mode, last key, Enter flag, last match and patient ID are
 * shared between these calls, so Enter in a box searches as soon as its text matches.
 */
#include "DrugSearchPanel.h"

#include "AutoCompleteCombo.h"
#include "SearchLists.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

DrugSearchPanel::DrugSearchPanel(const Controls &controls, Actions actions, QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_actions(std::move(actions))
{
    // Each box gets its type-ahead set up once here, before any fill.
    for (QComboBox *box : m_c.boxes)
        PrepareAutoCompleteCombo(box);
}

void DrugSearchPanel::fillDrugLists()
{
    const QString sources[] = {QStringLiteral("KORLISTS.Generic_Name"), QStringLiteral("KORLISTS.Brand_Name"),
                               QStringLiteral("KORLISTS.Category"), QStringLiteral("KORLISTS.Body_System")};
    // Only boxes 1 to 4 are filled here; box 5 comes from refreshClientPatientSearchBy.
    for (int i = 0; i < 4; ++i) {
        const QStringList entries = SearchLists::fixedList(sources[i]);
        QComboBox *box = m_c.boxes[i];
        // The blocker keeps clear, addItems and setEditText from firing the box's signals, so a
        // refill sets off no type-ahead and no search.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(entries);
        box->setEditText(QString());
    }
}

void DrugSearchPanel::refreshClientPatientSearchBy()
{
    const QList<SearchLists::ClientPatient> entries = SearchLists::clientPatients();
    QComboBox *box = m_c.boxes[4];
    const QSignalBlocker blocker(box);
    box->clear();
    // The item data holds the patient ID, which ComboChangeHandler and ComboClickHandler read
    // back.
    for (const SearchLists::ClientPatient &entry : entries)
        box->addItem(entry.text, entry.patientId);
    box->setEditText(QString());
}

int DrugSearchPanel::boxNumber(const QComboBox *box) const
{
    // Box numbers start at 1, matching the mode numbers; 0 means the box is not one of the five.
    for (int i = 0; i < ModeCount; ++i) {
        if (m_c.boxes[i] == box)
            return i + 1;
    }
    return 0;
}

void DrugSearchPanel::setPatientId(qint32 patientId)
{
    m_patientId = patientId;
    m_c.lblPatientID->setText(QString::number(patientId));
}

void DrugSearchPanel::ComboChangeHandler(QComboBox *box, qint32 &itemData)
{
    // The match state from before this change goes to AutoCompleteCombo, and this call's result
    // then replaces it.
    const bool previousMatched = m_lastMatched;
    itemData = 0;
    const int found = AutoCompleteCombo(box, m_lastKeyPressed, previousMatched);
    if (found >= 0) {
        m_lastMatched = true;
        m_c.SrchBtn->setEnabled(true);
        itemData = box->itemData(found).toInt();
        // For box 5 the matched entry's item data becomes the patient ID; an entry with data 42
        // sets lblPatientID to "42".
        if (boxNumber(box) == 5)
            setPatientId(itemData);
    } else {
        m_c.SrchBtn->setEnabled(false);
        m_lastMatched = false;
    }
    // Enter, as set by boxKeyPress, searches only when this change left SrchBtn enabled.
    if (m_enterPressed && m_c.SrchBtn->isEnabled())
        search();
}

void DrugSearchPanel::ComboClickHandler(qint16 &boxNumber)
{
    if (boxNumber == 5) {
        QComboBox *box = m_c.boxes[4];
        // With no current entry the patient ID falls back to 0.
        setPatientId(box->currentIndex() >= 0 ? box->currentData().toInt() : 0);
    }
    // Picking from a list enables search only in the box of the current mode.
    if (boxNumber == m_searchMode)
        m_c.SrchBtn->setEnabled(true);
}

void DrugSearchPanel::boxChange(int n)
{
    qint32 itemData = 0;
    ComboChangeHandler(m_c.boxes[n - 1], itemData);
    // Box 5 sets the patient ID again, to 0 when nothing matched, so emptying the box resets it.
    if (n == 5)
        setPatientId(itemData);
}

void DrugSearchPanel::boxKeyPress(int n, int keyCode)
{
    // Enter runs the change handling at once, which may search. Any other key clears the Enter
    // flag.
    m_lastKeyPressed = keyCode;
    if (keyCode == KeyCode::Enter) {
        m_enterPressed = true;
        boxChange(n);
    } else {
        m_enterPressed = false;
    }
}

void DrugSearchPanel::boxGotFocus(int n)
{
    m_c.options[n - 1]->setChecked(true);
    optionClick(n);
}

void DrugSearchPanel::boxClick(int n)
{
    qint16 number = static_cast<qint16>(n);
    ComboClickHandler(number);
}

void DrugSearchPanel::optionClick(int n)
{
    // With no check callback set, the switch always happens.
    if (m_actions.windowIsActive && !m_actions.windowIsActive())
        return;
    switchMode(n);
}

void DrugSearchPanel::switchMode(int n)
{
    m_searchMode = n;
    // Each other box is emptied and run through boxChange, and the chosen box runs last, so
    // SrchBtn ends up following that box. Switching to mode 3 empties boxes 1, 2, 4 and 5 and then
    // checks box 3; emptying box 5 also resets the patient ID to 0.
    for (int other = 1; other <= ModeCount; ++other) {
        if (other == n)
            continue;
        m_c.boxes[other - 1]->setEditText(QString());
        boxChange(other);
    }
    boxChange(n);
}

void DrugSearchPanel::search()
{
    // The Enter flag is cleared first, so a later change does not search again without a new
    // Enter.
    m_enterPressed = false;
    // The checked option, not m_searchMode, decides which search runs.
    if (m_c.options[0]->isChecked())
        m_actions.showDrug(m_c.boxes[0]->currentText());
    else if (m_c.options[1]->isChecked())
        ShowDrugByBrand_Name();
    else if (m_c.options[2]->isChecked())
        listDrugsInCategory();
    else if (m_c.options[3]->isChecked())
        listDrugsInBodySystem();
    else if (m_c.options[4]->isChecked())
        listDrugsForPatient();
}

void DrugSearchPanel::resultClick()
{
    QListWidgetItem *item = m_c.SearchOutputList->currentItem();
    // No current item means there is nothing to show.
    if (!item)
        return;
    m_actions.showDrug(item->text());
}

void DrugSearchPanel::hideResults()
{
    m_c.SearchOutputHeader->hide();
    m_c.SearchOutputHeaderExt->hide();
    m_c.SearchOutputList->hide();
}

void DrugSearchPanel::clearBoxes()
{
    for (int n = 1; n <= ModeCount; ++n) {
        m_c.boxes[n - 1]->setEditText(QString());
        boxChange(n);
    }
}

void DrugSearchPanel::showResultList(const QString &header, const QString &headerExt)
{
    m_c.SearchOutputList->clear();
    m_c.SearchOutputList->show();
    m_c.SearchOutputHeader->setText(header);
    m_c.SearchOutputHeader->show();
    m_c.SearchOutputHeaderExt->setText(headerExt);
    m_c.SearchOutputHeaderExt->show();
}

void DrugSearchPanel::ShowDrugByBrand_Name()
{
    hideResults();
    // Looked up before the Drug Info tab comes to the front, so that a brand name that is
    // gone from the database leaves the user on the Search tab.
    const QString genericName = SearchLists::genericNameOfBrand(m_c.boxes[1]->currentText());
    m_actions.showDrugInfoTab();
    m_actions.showDrug(genericName);
}

void DrugSearchPanel::listDrugsInCategory()
{
    showResultList(QStringLiteral("Drugs in Category"), m_c.boxes[2]->currentText() + QStringLiteral(":"));
    // The result list holds the drugs of the category named by the box's current text.
    m_c.SearchOutputList->addItems(SearchLists::drugsInCategory(m_c.boxes[2]->currentText()));
}

void DrugSearchPanel::listDrugsInBodySystem()
{
    showResultList(QStringLiteral("Drugs associated with Body System"), m_c.boxes[3]->currentText() + QStringLiteral(":"));
    m_c.SearchOutputList->addItems(SearchLists::drugsInBodySystem(m_c.boxes[3]->currentText()));
}

void DrugSearchPanel::listDrugsForPatient()
{
    showResultList(QStringLiteral("Drugs historically prescribed to"), m_c.boxes[4]->currentText() + QStringLiteral(":"));
    // The patient search uses the stored ID; the box text only labels the header.
    m_c.SearchOutputList->addItems(SearchLists::drugsForPatient(m_patientId));
}
