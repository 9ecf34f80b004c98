#include "InteractionMatrix.h"

#include "AppGlobals.h"
#include "AutoCompleteCombo.h"
#include "ClassCode.h"
#include "ComboBoxEvents.h"
#include "ComboChain.h"
#include "ErrorBoundary.h"
#include "HTMLHelp.h"
#include "IInterax.h"
#include "IListSource.h"
#include "InteractionListItems.h"
#include "MessageService.h"
#include "ObjectFactory.h"
#include "QtProgressLabel.h"
#include "Recordset.h"
#include "ScreenFit.h"
#include "ShowHelpTopic.h"
#include "VariantConvert.h"
#include "ViewerLists.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>

InteractionMatrix::InteractionMatrix(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    buildControls();
    connectControls();
    m_viewerLists = std::make_unique<ViewerLists>(m_general, m_drugs, m_categories);
}

InteractionMatrix::~InteractionMatrix() = default;

void InteractionMatrix::connectControls()
{
    for (int i = 0; i < DrugBoxChain::BoxCount; ++i) {
        QComboBox *box = m_boxes.at(i);
        PrepareAutoCompleteCombo(box);
        auto *events = new ComboBoxEvents(box);
        connectGuarded(events, &ComboBoxEvents::change, this, [this, box, i] { ComboChangeHandler(box, i); });
        connectGuarded(events, &ComboBoxEvents::click, this, [this, i](int) { ComboClickHandler(i); });
        connectGuarded(events, &ComboBoxEvents::keyDown, this, [this](int key) { boxKeyDown(key); });
        connectGuarded(events, &ComboBoxEvents::keyPress, this, [this, i](int code) { boxKeyPress(i, code); });
    }
    connectGuarded(m_update, &QPushButton::clicked, this, [this](bool) { cmdUpdate_Click(); });
    connectGuarded(m_clear, &QPushButton::clicked, this, [this](bool) { cmdClear_Click(); });
    connectGuarded(m_helpButton, &QPushButton::clicked, this, [this](bool) { cmdIMHelp_Click(); });
}

// --- Opening -------------------------------------------------------------------------------

void InteractionMatrix::popLists()
{
    auto source = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Generic_Name"));
    QStringList names;
    QList<qint16> drugIDs;
    // Every drug by generic name: the ID at position 0, the name at position 1.
    for (Recordset &rows = *source->qrs(); !rows.eof(); rows.moveNext()) {
        drugIDs.append(static_cast<qint16>(VariantConvert::toInt32(rows.value(0))));
        names.append(VariantConvert::toTextOrEmpty(rows.value(1)));
    }
    for (int i = 0; i < DrugBoxChain::BoxCount; ++i) {
        QComboBox *box = m_boxes.at(i);
        ClearCombo(box, [this, box, i] { ComboChangeHandler(box, i); });
        const QSignalBlocker blocker(box);
        box->addItems(names);
        for (int row = 0; row < drugIDs.size(); ++row)
            box->setItemData(row, drugIDs.at(row));
        // Filling chooses no entry: the box stays empty.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    source->cleanup();
}

void InteractionMatrix::refillDrugLists()
{
    struct Entry {
        QString text;
        bool drug;
    };
    QList<Entry> entries;
    for (int i = 0; i < DrugBoxChain::BoxCount && m_chain.isOpen(i); ++i) {
        const QString text = m_boxes.at(i)->currentText();
        if (text.isEmpty())
            break;
        entries.append({text, m_chain.BoxValid(i)});
    }
    if (ViewerOpen())
        closeViewer();
    // Refilling empties the first box, which empties the others and the chain.
    popLists();
    clearLists();
    m_enterPressed = false;
    m_lastKeyAscii = 0;
    m_lastMatched = false;
    int box = 0;
    for (const Entry &entry : std::as_const(entries)) {
        const bool listed = m_boxes.at(box)->findText(entry.text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
        if (entry.drug && !listed)
            continue;
        setBoxText(box++, entry.text);
    }
    applyOpenBoxes();
}

void InteractionMatrix::frmInit(const QString &name)
{
    m_enterPressed = false;
    clearLists();
    if (!name.isEmpty()) {
        // The type-ahead finds the drug and takes it, which opens box 2.
        setBoxText(0, name);
    } else {
        setBoxText(0, QString());
        m_chain.close(1);
        applyOpenBoxes();
    }
    for (int i = 1; i < DrugBoxChain::BoxCount; ++i)
        setBoxText(i, QString());
}

void InteractionMatrix::showEvent(QShowEvent *event)
{
    // Centred on the screen when it first opens; later openings find it where it was left.
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        ScreenFit::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void InteractionMatrix::closeEvent(QCloseEvent *event)
{
    // The close box only hides the window, with its results gone; the drug boxes keep what
    // they show until the next frmInit or Clear.
    clearLists();
    event->accept();
}

// --- The drug boxes ------------------------------------------------------------------------

void InteractionMatrix::setBoxText(int index, const QString &text)
{
    QComboBox *box = m_boxes.at(index);
    SetComboText(box, text, [this, box, index] { ComboChangeHandler(box, index); });
}

void InteractionMatrix::applyOpenBoxes()
{
    for (int i = 0; i < DrugBoxChain::BoxCount; ++i)
        m_boxes.at(i)->setEnabled(m_chain.isOpen(i));
}

void InteractionMatrix::boxKeyDown(int key)
{
    m_enterPressed = key == Qt::Key_Return || key == Qt::Key_Enter;
}

void InteractionMatrix::boxKeyPress(int index, int keyCode)
{
    m_lastKeyAscii = keyCode;
    if (keyCode == KeyCode::Enter) {
        m_enterPressed = true;
        ComboChangeHandler(m_boxes.at(index), index);
    } else {
        m_enterPressed = false;
    }
}

void InteractionMatrix::ComboChangeHandler(QComboBox *box, int index)
{
    // Emptying a box empties the boxes after it through their own change handling; only the
    // change the user made runs the check that Enter asks for, once.
    ++m_changeDepth;
    const auto leave = qScopeGuard([this] { --m_changeDepth; });

    const bool previousMatched = m_lastMatched;
    // A Backspace steps back over the last typed character only after a keystroke that matched.
    if (AutoCompleteCombo(box, m_lastKeyAscii, previousMatched) >= 0) {
        m_lastMatched = true;
        ComboClickHandler(index);
    } else {
        if (box->currentText().isEmpty()) {
            for (int after = index + 1; after < DrugBoxChain::BoxCount; ++after)
                setBoxText(after, QString());
            m_chain.emptied(index);
            applyOpenBoxes();
        } else {
            m_chain.miss(index);
        }
        m_lastMatched = false;
    }

    if (m_enterPressed && m_update->isEnabled() && m_changeDepth == 1)
        runCheck();
}

void InteractionMatrix::ComboClickHandler(int index)
{
    QComboBox *box = m_boxes.at(index);
    m_chain.take(index, static_cast<qint16>(box->currentData().toInt()));
    applyOpenBoxes();
    m_update->setEnabled(true);
}

// --- Buttons -------------------------------------------------------------------------------

void InteractionMatrix::cmdUpdate_Click()
{
    runCheck();
}

void InteractionMatrix::cmdClear_Click()
{
    m_enterPressed = false;
    setBoxText(0, QString());
}

void InteractionMatrix::cmdIMHelp_Click()
{
    ShowHelpTopic(m_help, HelpTopics::InteractionMatrix);
}

void InteractionMatrix::clearLists()
{
    m_general->clear();
    m_drugs->clear();
    m_categories->clear();
}

void InteractionMatrix::runCheck()
{
    QStringList texts;
    for (const QComboBox *box : std::as_const(m_boxes))
        texts << box->currentText();
    if (const auto refusal = m_chain.refusal(texts)) {
        MsgBox(refusal->message, refusal->style, AppGlobals::ProgramTitle, this);
        return;
    }

    const DrugBoxChain::DistinctList distinct = m_chain.removeDuplicateDrugs();
    QtProgressLabel progress(m_progress);
    {
        // The progress text goes when the check ends, also when the engine fails.
        const auto done = qScopeGuard([&progress] {
            progress.setCaption(QString());
            progress.Refresh();
        });
        progress.setCaption(QStringLiteral("Calculating "));
        progress.Refresh();
        clearLists();

        if (!m_checker)
            m_checker = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
        QList<qint16> drugIDs = distinct.DistinctDrugs;
        qint16 numberOfDrugsToCheck = distinct.DistinctLast;
        // No dates: no drug is left out for its washout period.
        m_checker->Interax(drugIDs, numberOfDrugsToCheck, &progress, MakeClassCode(drugIDs.at(0)));

        // The bare result texts; a drug-to-category row keeps the category its line concerns.
        for (const InteractionLine &line : m_checker->ResultLines()) {
            switch (line.kind) {
            case InteractionLine::Kind::General: InteractionListItems::add(m_general, line.text); break;
            case InteractionLine::Kind::DrugToDrug: InteractionListItems::add(m_drugs, line.text); break;
            case InteractionLine::Kind::DrugToCategory:
                InteractionListItems::addCategory(m_categories, line.text, line.categoryID);
                break;
            }
        }
    }
    MsgBox(QStringLiteral("Interaction Check Complete"), MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
}

// --- The entry viewer ----------------------------------------------------------------------

void InteractionMatrix::closeViewer()
{
    m_viewerLists->closeViewer();
}

bool InteractionMatrix::ViewerOpen() const
{
    return m_viewerLists->ViewerOpen();
}
