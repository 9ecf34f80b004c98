#include "ViewerLists.h"

#include "Forms.h"
#include "InteractionViewer.h"
#include "ListEntryChoice.h"
#include "ModalChain.h"

#include <QListWidget>
#include <QScopeGuard>

ViewerLists::ViewerLists(QListWidget *List1, QListWidget *List2, QListWidget *List3,
                         std::function<void()> viewerClosed)
    : m_viewerClosed(std::move(viewerClosed))
{
    for (QListWidget *list : {List1, List2, List3}) {
        const bool isCategory = list == List3;
        ListEntryChoice::connect(list, list, [this, list, isCategory] { listClick(list, isCategory); });
    }
}

void ViewerLists::closeViewer()
{
    m_viewerOpen = false;
    if (m_viewerClosed)
        m_viewerClosed();
}

void ViewerLists::listClick(QListWidget *list, bool isCategory)
{
    if (m_viewerOpen || !list->currentItem())
        return;
    m_viewerOpen = true;
    // The viewer tells this window when it closes; it is unloaded once its exec() is over, and
    // also when it failed to open.
    const auto unload = qScopeGuard([this] {
        Forms::unload<InteractionViewer>();
        m_viewerOpen = false;
    });
    InteractionViewer *viewer = Forms::get<InteractionViewer>();
    viewer->frmInit(this, list, isCategory);
    ModalChain::execOver(viewer, list->window(), ModalChain::Placement::ScreenCentre);
}
