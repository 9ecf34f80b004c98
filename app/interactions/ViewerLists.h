#pragma once

#include "IViewerHost.h"

class QListWidget;
class QWidget;

// The three result lists of an interaction window (general, drug-to-drug, drug-to-category):
// an entry chosen in one of them opens the entry viewer modally over the window, with the
// category button for the drug-to-category list. One viewer at a time: while it is open
// (ViewerOpen), a choice in the lists opens nothing; the viewer's closing clears the flag.
class ViewerLists : public IViewerHost {
public:
    ViewerLists(QListWidget *List1, QListWidget *List2, QListWidget *List3);

    bool ViewerOpen() const { return m_viewerOpen; }
    void closeViewer() override { m_viewerOpen = false; }

private:
    void listClick(QListWidget *list, bool isCategory);

    bool m_viewerOpen = false;
};
