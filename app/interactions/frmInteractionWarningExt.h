#pragma once

#include "IViewerHost.h"

#include <QDialog>

#include <memory>

class QListWidget;
class ViewerLists;
class WarningListsPanel;
struct WarningLists;

// "All Interaction Warnings (EXTENDED)": every interaction between all drugs the patient was
// ever prescribed and the drug being prescribed, shown modally over the warning dialog.
// It stands 20 pixels right of and below the screen's centre when it first shows, and steps
// on by as much each time an entry viewer over it closes, never leaving the screen.
class frmInteractionWarningExt : public QDialog, public IViewerHost {
    Q_OBJECT
public:
    explicit frmInteractionWarningExt(QWidget *parent = nullptr);
    ~frmInteractionWarningExt() override;

    static constexpr int Step = 20; // design pixels: 300 twips

    void fill(const WarningLists &lists);

    // An entry viewer over this window has closed: the window steps aside.
    void closeViewer() override;
    bool ViewerOpen() const;
    void stepAside();

    QListWidget *List1() const;
    QListWidget *List2() const;
    QListWidget *List3() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    WarningListsPanel *m_lists = nullptr;
    std::unique_ptr<ViewerLists> m_viewerLists;
    bool m_placed = false;
};
