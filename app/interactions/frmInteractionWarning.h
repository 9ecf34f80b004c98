#pragma once

#include "IInteractionWarning.h"
#include "IViewerHost.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class ViewerLists;
class QPushButton;
class WarningListsPanel;
struct WarningLists;

// "Interaction Warnings": what the prescription check found between the drug being
// prescribed and the patient's earlier drugs. The prescription writer fills it and shows it
// modally; Continue lets the prescription go on, Cancel (or closing the window) abandons it
// through the writer's CancelSave. "Show All Interactions" checks every drug the patient was
// ever prescribed, all against all, and shows that in frmInteractionWarningExt.
class frmInteractionWarning : public QDialog, public IViewerHost, public IInteractionWarning {
    Q_OBJECT
public:
    explicit frmInteractionWarning(QWidget *parent = nullptr);
    ~frmInteractionWarning() override;

    static inline const QString HelpText = QStringLiteral(
        "The 'Show All Interactions' button shows the interactions of all drugs ever prescribed\r\n"
        "to the patient, whether or not they are related to the drug currently being prescribed.");

    void clearLists();
    // Fills the lists with the check's entries; `patientId` and `drugId` are the patient and
    // the drug of the prescription, for "Show All Interactions".
    void fill(const WarningLists &lists, qint32 patientId, qint16 drugId) override;

    // An entry viewer over this window has closed.
    void closeViewer() override;
    bool ViewerOpen() const;

    QListWidget *List1() const;
    QListWidget *List2() const;
    QListWidget *List3() const;

    // Closing the window without Continue abandons the prescription, as Cancel does.
    void reject() override;

private:
    void buildControls();
    void cmdContinue_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdShowAll_Click();

    WarningListsPanel *m_lists = nullptr;
    QLabel *m_progress = nullptr; // lblProgress
    QPushButton *m_continue = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_showAll = nullptr;
    QPushButton *m_help = nullptr;
    qint32 m_patientId = 0;
    qint16 m_drugId = 0;
    std::unique_ptr<ViewerLists> m_viewerLists;
};
