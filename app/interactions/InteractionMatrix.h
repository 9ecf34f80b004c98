#pragma once

#include "DrugBoxChain.h"
#include "IDrugListWindow.h"
#include "IInteractionMatrix.h"
#include "IViewerHost.h"

#include <QList>
#include <QWidget>

#include <memory>

class HTMLHelp;
class IInterax;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class ViewerLists;

// "Drug Interaction System": up to ten drugs, one per box (typing completes the generic
// name), checked against each other by "Update Results" (or Enter in a box); the general,
// drug-to-drug and drug-to-category interactions found fill three lists, whose entries open
// the entry viewer.
//
// One instance, loaded hidden by the main window, which fills the boxes once (popLists) and
// calls frmInit before each showing. Its close box hides it and empties the lists; the main
// window unloads it when it unloads itself.
class InteractionMatrix : public QWidget, public IInteractionMatrix, public IViewerHost, public IDrugListWindow {
    Q_OBJECT
public:
    explicit InteractionMatrix(QWidget *parent = nullptr);
    ~InteractionMatrix() override;

    void frmInit(const QString &name) override;
    void popLists() override;
    // The boxes' lists again from the drug database. The drugs the boxes held are entered
    // again from the first box on, each one the new database still has (by its generic name,
    // with its new ID); one it lacks drops out and the drugs after it move up a box. A text
    // that matched no drug stays as typed. The results of the old database are emptied.
    void refillDrugLists() override;

    // The type-ahead of box `index`, run by its change and by Enter.
    void ComboChangeHandler(QComboBox *box, int index);
    // Box `index` took the entry selected in its list.
    void ComboClickHandler(int index);

    void closeViewer() override;
    bool ViewerOpen() const;

    const DrugBoxChain &boxes() const { return m_chain; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void connectControls();

    void setBoxText(int index, const QString &text);
    void applyOpenBoxes();
    void boxKeyDown(int key);
    void boxKeyPress(int index, int keyCode);

    void cmdUpdate_Click();
    void cmdClear_Click();
    void cmdIMHelp_Click();
    void runCheck();
    void clearLists();

    DrugBoxChain m_chain;
    bool m_lastMatched = false;
    int m_lastKeyAscii = 0;
    bool m_enterPressed = false;
    int m_changeDepth = 0;
    bool m_placed = false;

    std::unique_ptr<IInterax> m_checker;
    std::unique_ptr<HTMLHelp> m_help;
    std::unique_ptr<ViewerLists> m_viewerLists;

    QList<QComboBox *> m_boxes; // Combo_0 … Combo_9
    QListWidget *m_general = nullptr;  // List1
    QListWidget *m_drugs = nullptr;    // List2
    QListWidget *m_categories = nullptr; // List3
    QPushButton *m_update = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_helpButton = nullptr;
    QLabel *m_progress = nullptr; // Label15
};
