#pragma once

#include "IDrugListWindow.h"
#include "IMainWindow.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class BrowserCustomizer;
class ButtonBar;
class DrugSearchPanel;
class HTMLHelp;
class HtmlView;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct MonographContent;

// The main window "DXO - Dexoria": the program's home from the end of the start-up to its end.
// A tab control (Start, Search, Drug Info, Comments, Client Info, Available Forms, Charts),
// pop-up menus under three title labels, a Quick Menu, a button bar on every tab but Start,
// and the hidden labels callingDrugID and callingGenName that tell other windows which drug
// is on show (each caption is the label's own name until the first drug is shown).
//
// Load (run once, by the start-up) fills the search boxes, pre-loads the windows it keeps
// hidden until needed and shows the window; closing the window unloads them again.
//
// Windows of other areas reach it through IMainWindow (Forms::loaded<IMainWindow>()).
class QELInterfaceMain : public QWidget, public IMainWindow, public IDrugListWindow {
    Q_OBJECT
public:
    explicit QELInterfaceMain(QWidget *parent = nullptr);
    ~QELInterfaceMain() override;

    // The window's Load: errors reach the caller (the start-up reports them).
    void Load();

    // Shows a drug by its generic name; fromHistory is true only for the Back and Forward
    // buttons, every other display joins the history. A display that fails (a name the drug
    // database lacks) raises its error and leaves the window, the current drug and the history
    // as they were.
    void ShowDrugByGeneric_Name(const QString &genericName, bool fromHistory = false) override;
    // Refills the client / patient search box (after a client or patient was saved).
    void refreshClientPatientSearchBy() override;
    // The four drug search boxes again from the drug database, emptied, and the result list
    // hidden (the client / patient box is not a drug list). The drug on show stays while the new database lists it (its ID under the same
    // generic name); else the window goes back to showing no drug, as before the first one.
    void refillDrugLists() override;
    // The search panel's handlers (box 1 to 5), as the boxes' events run them.
    void ComboChangeHandler(QComboBox *box, qint32 &itemData);
    void ComboClickHandler(qint16 &boxNumber);

    // The drug on show: set by the drug display, mirrored in callingDrugID / callingGenName.
    bool hasCurrentDrug() const override { return m_currentDrug.has_value(); }
    qint16 currentDrugId() const override;
    QString currentDrugName() const override;
    void setCurrentDrug(qint16 drugId, const QString &genericName);
    // No drug on show: the drug tabs, panes, print commands and drug texts as Load leaves them.
    void clearCurrentDrug();

    // The Back/Forward history: the generic names shown and the position in it. Load starts
    // it with one empty entry at position 0.
    QStringList &drugHistory() { return m_drugHistory; }
    int &historyPos() { return m_historyPos; }

    // The interaction lists of the Drug Info tab; the popups read their selected entry.
    QListWidget *drugInteractionsList() const { return m_diDrugInteractionsList; }
    QListWidget *categoryInteractionsList() const { return m_diCategoryInteractionsList; }

    DrugSearchPanel *searchPanel() const { return m_search; }
    QTabWidget *tabs() const { return m_tabs; }
    HtmlView *drugInfoPane() const { return m_webBrowser1; }
    HtmlView *clientInfoPane() const { return m_webBrowser2; }

    // Tab indexes of SSTab1.
    enum Tab { StartTab = 0, SearchTab, DrugInfoTab, CommentsTab, ClientInfoTab, FormsTab, ChartsTab };

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout
    void buildMenus();
    QWidget *buildTitleBar();
    QWidget *buildDrugBar();
    QWidget *buildStartTab();
    QWidget *buildSearchTab();
    QWidget *buildDrugInfoTab();
    QWidget *buildCommentsTab();
    QWidget *buildClientInfoTab();
    QWidget *buildFormsTab();
    QWidget *buildChartsTab();
    QWidget *withButtonBar(QWidget *content, int barIndex);
    QLabel *picture(const QString &name, int height);
    void wire();
    void wireSearchPanel();

    // Handlers
    void popUpMenu(QLabel *title);
    void showModalOwned(QDialog *dialog);
    static void showModeless(QWidget *window);
    void openPracticeInfo();
    void openImport();
    void openAppSettings();
    void openReferences();
    void openAbout();
    void openManageClients();
    void checkForDataUpdate();
    void printPreview(const QString &job);
    void printClientInfoSheet();
    void openDosageCalc();
    void openPrescriptionWriter();
    void openInteractionMatrix();
    void openChart(const QString &species, const QString &caption);
    void openReferencePage(const QString &page);
    void showTabHelp(int index);
    void showHelpContents();
    void showHelpIndex();
    void tabChanged(int index);

    // The drug display and what sits around it
    void applyMonograph(const MonographContent &content);
    void showCommentsReminder(bool hasComments);
    void addToDrugHistory(const QString &name);
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdSaveNotes_Click();
    void cmdBBPrintDrugInfo_Click();
    void diDrugInteractionsList_Click();
    void diCategoryInteractionsList_Click();
    void QueryUnload();
    void Unload();

    // State
    std::optional<std::pair<qint16, QString>> m_currentDrug;
    QStringList m_drugHistory;
    int m_historyPos = 0;
    bool m_historyStarted = false;
    std::unique_ptr<HTMLHelp> m_help;
    std::unique_ptr<BrowserCustomizer> m_customizer1;
    std::unique_ptr<BrowserCustomizer> m_customizer2;
    bool m_loaded = false;
    bool m_unloaded = false;
    // A close came while an update ran; carried out once the update has ended.
    bool m_closeAfterUpdate = false;

    // Controls the handlers use
    QTabWidget *m_tabs = nullptr;
    QLabel *m_lblFileMenu = nullptr;
    QLabel *m_lblOptionsMenu = nullptr;
    QLabel *m_lblHelpMenu = nullptr;
    QPushButton *m_cmdFileWork = nullptr;
    QPushButton *m_cmdOptionsWork = nullptr;
    QPushButton *m_cmdHelpWork = nullptr;
    QMenu *m_mnuFile = nullptr;
    QMenu *m_mnuOptions = nullptr;
    QMenu *m_mnuHelp = nullptr;
    QMenu *m_mnuFilePP = nullptr;
    QLabel *m_txtCurrentDrug = nullptr;
    QLabel *m_lblCD = nullptr;
    QPushButton *m_cmdBack = nullptr;
    QPushButton *m_cmdForward = nullptr;
    QListWidget *m_diDrugInteractionsList = nullptr;
    QListWidget *m_diCategoryInteractionsList = nullptr;
    QPlainTextEdit *m_commentsTextBox = nullptr;
    QPlainTextEdit *m_txtPracticeNotes = nullptr;
    QPlainTextEdit *m_afVeterinaryFormsTxtBox = nullptr;
    QPlainTextEdit *m_afHumanFormsTxtBox = nullptr;
    QLabel *m_callingDrugID = nullptr;
    QLabel *m_callingGenName = nullptr;
    HtmlView *m_webBrowser1 = nullptr;
    HtmlView *m_webBrowser2 = nullptr;
    std::array<ButtonBar *, 6> m_bars{};
    std::array<QComboBox *, 5> m_boxes{};
    std::array<QRadioButton *, 5> m_options{};
    QPushButton *m_srchBtn = nullptr;
    QListWidget *m_searchOutputList = nullptr;
    DrugSearchPanel *m_search = nullptr;
};
