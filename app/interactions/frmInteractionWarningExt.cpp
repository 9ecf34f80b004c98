/*
 * Builds the extended warning dialog: a WarningListsPanel and a Close button that accepts. It also
 * places the window. On its first show caused by the program, the window is centred on the screen
 * and then moved one step down and right. Each time an entry viewer over it closes, ViewerLists
 * calls stepAside to move it one step further, and ScreenFit pulls it back inside the screen.
 */
#include "frmInteractionWarningExt.h"

#include "DesignScale.h"
#include "ErrorBoundary.h"
#include "ScreenFit.h"
#include "ViewerLists.h"
#include "WarningListsPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmInteractionWarningExt::frmInteractionWarningExt(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInteractionWarningExt"));
    setWindowTitle(QStringLiteral("All Interaction Warnings (EXTENDED)"));
    setModal(true);

    auto *intro = new QLabel(QStringLiteral("The EXTENDED Interaction Warning Viewer displays known interactions with "
                                            "and between ALL other drugs previously prescribed to the selected "
                                            "patient and recorded in this database."),
                             this);
    intro->setObjectName(QStringLiteral("Label3"));
    intro->setWordWrap(true);
    m_lists = new WarningListsPanel(this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connectGuarded(close, &QPushButton::clicked, this, [this](bool) { done(QDialog::Accepted); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_lists, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(760, 520)));
    // Its entries open the entry viewer, one at a time; each viewer closed moves this window on.
    m_viewerLists = std::make_unique<ViewerLists>(List1(), List2(), List3(), [this] { stepAside(); });
}

frmInteractionWarningExt::~frmInteractionWarningExt() = default;

QListWidget *frmInteractionWarningExt::List1() const { return m_lists->List1(); }
QListWidget *frmInteractionWarningExt::List2() const { return m_lists->List2(); }
QListWidget *frmInteractionWarningExt::List3() const { return m_lists->List3(); }

void frmInteractionWarningExt::fill(const WarningLists &lists)
{
    m_lists->fill(lists);
}

void frmInteractionWarningExt::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Only the first show caused by the program places the window, so later shows keep
    // wherever it has moved.
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        ScreenFit::centreOnScreen(this);
        stepAside();
    }
    QDialog::showEvent(event);
}

void frmInteractionWarningExt::stepAside()
{
    // Step is in design pixels and is scaled here. The window then moves that many pixels right
    // and down, and is pulled back inside the screen if the move pushed it past an edge.
    const int step = DesignScale::pixels(Step);
    move(pos() + QPoint(step, step));
    ScreenFit::keepOnScreen(this);
}

void frmInteractionWarningExt::closeViewer()
{
    m_viewerLists->closeViewer();
}

bool frmInteractionWarningExt::ViewerOpen() const
{
    return m_viewerLists->ViewerOpen();
}

