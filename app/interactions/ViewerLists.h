#pragma once

#include "IViewerHost.h"

#include <functional>

class QListWidget;
class QWidget;

// The three result lists of an interaction window (general, drug-to-drug, drug-to-category):
// an entry chosen in one of them opens the entry viewer modally over the window, with the
// category button for the drug-to-category list. One viewer at a time: while it is open
// (ViewerOpen), a choice in the lists opens nothing; the viewer's closing clears the flag
// and runs `viewerClosed`, when given.
class ViewerLists : public IViewerHost {
public:
    ViewerLists(QListWidget *List1, QListWidget *List2, QListWidget *List3,
                std::function<void()> viewerClosed = {});

    bool ViewerOpen() const { return m_viewerOpen; }
    void closeViewer() override;

private:
    void listClick(QListWidget *list, bool isCategory);

    bool m_viewerOpen = false;
    std::function<void()> m_viewerClosed;
};
