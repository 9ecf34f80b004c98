/*
 * Builds and drives the modal warning dialog. The prescription writer fills its three lists
 * through WarningListsPanel and records the patient and the drug for a later whole-history check.
 * Continue ends exec() with Accepted. Cancel and the close box set the writer's CancelSave when a
 * writer is loaded, and end with Rejected. Show All Interactions runs ExtendedCheck with its
 * progress shown in lblProgress, then shows the result in frmInteractionWarningExt, modal over
 * this dialog. The entry-viewer bookkeeping is delegated to a ViewerLists built over the panel's
 * lists.
 */
#include "frmInteractionWarning.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "ErrorBoundary.h"
#include "ExtendedCheck.h"
#include "Forms.h"
#include "IPrescriptionWriterAnswers.h"
#include "MessageService.h"
#include "ModalChain.h"
#include "QtProgressLabel.h"
#include "ViewerLists.h"
#include "WarningListsPanel.h"
#include "frmInteractionWarningExt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

frmInteractionWarning::frmInteractionWarning(QWidget *parent)
    : QDialog(parent)
{
    // The controls must exist before the connections below and before ViewerLists takes the
    // panel's lists, because both use the pointers created here.
    buildControls();
    connectGuarded(m_continue, &QPushButton::clicked, this, [this](bool) { cmdContinue_Click(); });
    connectGuarded(m_cancel, &QPushButton::clicked, this, [this](bool) { cmdCancel_Click(); });
    connectGuarded(m_help, &QPushButton::clicked, this, [this](bool) { cmdHelp_Click(); });
    connectGuarded(m_showAll, &QPushButton::clicked, this, [this](bool) { cmdShowAll_Click(); });
    // Its entries open the entry viewer, one at a time.
    m_viewerLists = std::make_unique<ViewerLists>(List1(), List2(), List3());
}

frmInteractionWarning::~frmInteractionWarning() = default;

void frmInteractionWarning::buildControls()
{
    setObjectName(QStringLiteral("frmInteractionWarning"));
    setWindowTitle(QStringLiteral("Interaction Warnings"));
    setModal(true);

    auto *intro = new QLabel(QStringLiteral("The Interaction Warning System has found known interactions between the "
                                            "CURRENTLY SELECTED DRUG and other drugs that have been previously "
                                            "prescribed to the selected patient:"),
                             this);
    intro->setObjectName(QStringLiteral("Label3"));
    intro->setWordWrap(true);
    m_lists = new WarningListsPanel(this);

    const auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_showAll = button("cmdShowAll", "Show All Interactions");
    m_help = button("cmdHelp", "?");
    // The one-character help button gets a narrow fixed width, and the progress label takes the
    // stretch between the two button groups.
    m_help->setFixedWidth(DesignScale::pixels(32));
    m_continue = button("cmdContinue", "Continue");
    m_cancel = button("cmdCancel", "Cancel");
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblProgress"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showAll);
    buttons->addWidget(m_help);
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_lists, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(760, 520)));
}

QListWidget *frmInteractionWarning::List1() const { return m_lists->List1(); }
QListWidget *frmInteractionWarning::List2() const { return m_lists->List2(); }
QListWidget *frmInteractionWarning::List3() const { return m_lists->List3(); }

void frmInteractionWarning::clearLists()
{
    m_lists->clear();
}

void frmInteractionWarning::fill(const WarningLists &lists, qint32 patientId, qint16 drugId)
{
    // The patient and drug are only stored here for cmdShowAll_Click; before the first fill both
    // are 0.
    m_lists->fill(lists);
    m_patientId = patientId;
    m_drugId = drugId;
}

void frmInteractionWarning::cmdContinue_Click()
{
    done(QDialog::Accepted);
}

void frmInteractionWarning::cmdCancel_Click()
{
    // With no writer loaded, Cancel only closes the dialog.
    if (auto *writer = Forms::loaded<IPrescriptionWriterAnswers>())
        writer->setCancelSave(true);
    done(QDialog::Rejected);
}

void frmInteractionWarning::reject()
{
    // Routing Escape and the close box through cmdCancel_Click, rather than QDialog::reject, gives
    // them the same CancelSave effect as the Cancel button.
    ErrorBoundary::run([this] { cmdCancel_Click(); }, this);
}

void frmInteractionWarning::cmdHelp_Click()
{
    MsgBox(HelpText, MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
}

void frmInteractionWarning::cmdShowAll_Click()
{
    // The guard below is declared after this stack object, so it runs while the label wrapper
    // still exists.
    QtProgressLabel progress(m_progress);
    // Empty again when the extended window closes, and when the check fails.
    const auto emptied = qScopeGuard([&progress] {
        progress.setCaption(QString());
        progress.Refresh();
    });
    const std::optional<WarningLists> lists = ExtendedCheck::run(m_patientId, m_drugId, progress);
    // A check that returns no lists opens no window; the guard still clears the caption.
    if (!lists)
        return;
    frmInteractionWarningExt *extended = Forms::get<frmInteractionWarningExt>();
    extended->fill(*lists);
    ModalChain::execOver(extended, this);
    // The extended window is unloaded once its exec() returns, before the guard clears the
    // progress caption.
    Forms::unload<frmInteractionWarningExt>();
}

void frmInteractionWarning::closeViewer()
{
    m_viewerLists->closeViewer();
}

bool frmInteractionWarning::ViewerOpen() const
{
    return m_viewerLists->ViewerOpen();
}

