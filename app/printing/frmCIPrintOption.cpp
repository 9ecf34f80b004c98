/*
 * A modal dialog that asks which animals the client information sheet covers: Large, Small or
 * Both, with a list of types for each size, filled from animalTypes when the dialog is built. An
 * opener calls setOpener and setCalledByPG, plus preFill for a writer run, and then shows the
 * dialog. Continue writes size and type to the opener and keeps the dialog loaded, reset for
 * reuse. Cancel writes the cancel caption, empties the writer's progress text on a writer run, and
 * unloads the dialog. Choosing a size clears the other size's list, and focus entering a list
 * selects that list's size.
 */
#include "frmCIPrintOption.h"

#include "DesignScale.h"
#include "ClientInfoOptionData.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "IClientInfoOptionOpener.h"
#include "IPrescriptionWriterState.h"
#include "NamedControl.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

frmCIPrintOption::frmCIPrintOption(QWidget *parent)
    : QDialog(parent)
{
    buildControls();
    fillTypeLists();
}

void frmCIPrintOption::buildControls()
{
    setObjectName(QStringLiteral("frmCIPrintOption"));
    setWindowTitle(QStringLiteral("Client Info Print Option:"));
    setModal(true);
    setFixedSize(DesignScale::pixels(QSize(352, 176)));

    named(new QLabel(QStringLiteral("Show \"Client Info\" for which type of Animals?"), this), "Label1",
          QRect(12, 10, 328, 20));
    m_large = named(new QRadioButton(QStringLiteral("Large"), this), "Large", QRect(20, 40, 72, 24));
    m_largeTypes = named(new QComboBox(this), "cmbLargeTypes", QRect(96, 40, 240, 26));
    m_small = named(new QRadioButton(QStringLiteral("Small"), this), "Small", QRect(20, 74, 72, 24));
    m_smallTypes = named(new QComboBox(this), "cmbSmallTypes", QRect(96, 74, 240, 26));
    m_both = named(new QRadioButton(QStringLiteral("Both"), this), "Both", QRect(20, 108, 72, 24));
    auto *continueButton = named(new QPushButton(QStringLiteral("Continue"), this), "Command1", QRect(96, 138, 116, 30));
    auto *cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2", QRect(220, 138, 116, 30));
    m_both->setChecked(true);
    // The selected option holds the focus when the dialog opens, so a list is entered (and
    // its size selected) only by the user.
    m_both->setFocus();

    // The filter turns focus entering a list into a click on that list's size option.
    for (QComboBox *list : {m_largeTypes, m_smallTypes})
        list->installEventFilter(this);
    connectGuarded(m_large, &QRadioButton::clicked, this, [this](bool) { LargeClick(); });
    connectGuarded(m_small, &QRadioButton::clicked, this, [this](bool) { SmallClick(); });
    connectGuarded(m_both, &QRadioButton::clicked, this, [this](bool) { BothClick(); });
    // Both buttons go through accept and reject so that they reach the overridden done, which
    // sends the answer.
    connectGuarded(continueButton, &QPushButton::clicked, this, [this](bool) { accept(); });
    connectGuarded(cancelButton, &QPushButton::clicked, this, [this](bool) { reject(); });
}

void frmCIPrintOption::fillTypeLists()
{
    const ClientInfoOptionData::AnimalTypes types = ClientInfoOptionData::animalTypes();
    m_largeTypes->addItems(types.largeTypes);
    m_smallTypes->addItems(types.smallTypes);
    // Adding entries chooses the first one; the lists start without a choice.
    m_largeTypes->setCurrentIndex(-1);
    m_smallTypes->setCurrentIndex(-1);
}

void frmCIPrintOption::setOpener(IClientInfoOptionOpener *opener)
{
    m_opener = opener;
}

void frmCIPrintOption::setCalledByPG(bool calledByPG)
{
    m_calledByPG = calledByPG;
}

void frmCIPrintOption::preFill()
{
    // Each early return keeps the Both default: no writer run, no loaded writer, no valid patient,
    // no patient number, or no patient row.
    if (!m_calledByPG)
        return;
    IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>();
    if (!writer || !writer->ValidPatient())
        return;
    // The writer's patient label holds no number before the first pick.
    const std::optional<qint32> patientId = writer->PatientID();
    if (!patientId)
        return;
    const std::optional<ClientInfoOptionData::PatientKind> patient = ClientInfoOptionData::patientKind(*patientId);
    if (!patient)
        return;
    // A patient size that is neither exact text also keeps Both.
    if (patient->size == ClientInfoOptionData::SmallAnimal)
        preselect(m_small, m_smallTypes, patient->type);
    else if (patient->size == ClientInfoOptionData::LargeAnimal)
        preselect(m_large, m_largeTypes, patient->type);
}

void frmCIPrintOption::preselect(QRadioButton *size, QComboBox *list, const QString &type)
{
    // The flag tells the click handler below to leave the focus where it is; the handler clears
    // the flag again.
    m_preselecting = true;
    size->setChecked(true);
    if (size == m_small)
        SmallClick();
    else
        LargeClick();
    // The last entry equal to the type, letter case included, stays chosen.
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == type)
            list->setCurrentIndex(i);
    }
}

void frmCIPrintOption::LargeClick()
{
    m_large->setChecked(true);
    // A preselection uses up the flag here, so only the next real click moves the focus into the
    // list.
    if (m_preselecting)
        m_preselecting = false;
    else
        m_largeTypes->setFocus(Qt::OtherFocusReason);
    // Only one list holds a choice at a time; BothClick clears both.
    m_smallTypes->setCurrentIndex(-1);
}

void frmCIPrintOption::SmallClick()
{
    m_small->setChecked(true);
    if (m_preselecting)
        m_preselecting = false;
    else
        m_smallTypes->setFocus(Qt::OtherFocusReason);
    m_largeTypes->setCurrentIndex(-1);
}

void frmCIPrintOption::BothClick()
{
    m_both->setChecked(true);
    m_largeTypes->setCurrentIndex(-1);
    m_smallTypes->setCurrentIndex(-1);
}

// Only the two filtered lists reach here, so any list other than the large one is taken as the
// small one.
void frmCIPrintOption::listGotFocus(QComboBox *list)
{
    if (list == m_largeTypes)
        LargeClick();
    else
        SmallClick();
}

bool frmCIPrintOption::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_largeTypes || watched == m_smallTypes)) {
        // Focus coming back from the list's own drop-down or with the window is no entering.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            ErrorBoundary::run([&] { listGotFocus(static_cast<QComboBox *>(watched)); }, this);
    }
    // The event passes on to the base class, so the list still takes the focus.
    return QDialog::eventFilter(watched, event);
}

void frmCIPrintOption::done(int result)
{
    // Continue answers before the dialog closes and resets afterwards, leaving the loaded dialog
    // at Both with no opener.
    if (result == Accepted) {
        answerContinue();
        QDialog::done(result);
        resetForNextRun();
        return;
    }
    // Cancel answers first and then unloads the dialog instead of resetting it.
    answerCancel();
    QDialog::done(result);
    Forms::unload<frmCIPrintOption>();
}

void frmCIPrintOption::answerContinue()
{
    // Without an opener, the choice is dropped.
    if (!m_opener)
        return;
    // Small is checked before Large; when neither is checked, the answer is Both with an empty
    // type.
    if (m_small->isChecked()) {
        m_opener->setCIPrnMode(QStringLiteral("Small"));
        // A list with no choice gives an empty type, for example when Small was picked and no
        // entry was chosen.
        m_opener->setCIAnType(m_smallTypes->currentText());
    } else if (m_large->isChecked()) {
        m_opener->setCIPrnMode(QStringLiteral("Large"));
        m_opener->setCIAnType(m_largeTypes->currentText());
    } else {
        m_opener->setCIPrnMode(QStringLiteral("Both"));
        m_opener->setCIAnType(QString());
    }
}

void frmCIPrintOption::answerCancel()
{
    if (m_opener)
        m_opener->setLblCancel(IClientInfoOptionOpener::CancelCaption);
    // Only a writer run touches the writer, and a writer that is not loaded is skipped.
    if (m_calledByPG) {
        if (IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>())
            writer->setProgressText(QString());
    }
}

void frmCIPrintOption::resetForNextRun()
{
    // BothClick restores the default option and empties both lists.
    BothClick();
    m_both->setFocus();
    // The next opener introduces itself.
    m_opener = nullptr;
}
