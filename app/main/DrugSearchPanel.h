#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The five-way drug search of the main window's Search tab: the search modes, the type-ahead
// in the five boxes and the searches themselves. The window builds the controls and routes
// their events here; the panel owns the search state.
//
// Modes (box N, option N): 1 generic name, 2 brand name, 3 category, 4 body system,
// 5 client / patient (item data: the patient ID). Initiate Search (SrchBtn) is usable only
// while the box holds a listed entry.
class DrugSearchPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int ModeCount = 5;

    struct Controls {
        std::array<QComboBox *, ModeCount> boxes{};
        std::array<QRadioButton *, ModeCount> options{};
        QPushButton *SrchBtn = nullptr;
        QLabel *lblPatientID = nullptr;
        QLabel *SearchOutputHeader = nullptr;
        QLabel *SearchOutputHeaderExt = nullptr;
        QListWidget *SearchOutputList = nullptr;
    };
    struct Actions {
        // Shows a drug, not from the history (the window's ShowDrugByGeneric_Name).
        std::function<void(const QString &genericName)> showDrug;
        // Brings the Drug Info tab to the front.
        std::function<void()> showDrugInfoTab;
        // Whether the main window is the active window; mode switches happen only then.
        std::function<bool()> windowIsActive;
    };

    DrugSearchPanel(const Controls &controls, Actions actions, QObject *parent = nullptr);

    // Boxes 1 to 4 from the drug database's lists, in their order; the client / patient box.
    void fillDrugLists();
    void refreshClientPatientSearchBy();

    // The type-ahead on `box` and what it means for the panel; `itemData` receives the found
    // entry's item data (0 when nothing was found).
    void ComboChangeHandler(QComboBox *box, qint32 &itemData);
    // An entry of box `boxNumber` (1 to 5) was picked from its list.
    void ComboClickHandler(qint16 &boxNumber);

    // Events of box N / option N (N 1 to 5), as the window receives them.
    void boxChange(int n);
    void boxKeyPress(int n, int keyCode);
    void boxGotFocus(int n);
    void boxClick(int n);
    void optionClick(int n);
    // The mode switch itself, also when the window is not (yet) the active one.
    void switchMode(int n);
    // Initiate Search.
    void search();
    // A drug picked in the result list.
    void resultClick();

    // What every drug display does to the panel: hides the result list, empties the boxes.
    void hideResults();
    void clearBoxes();

    int searchMode() const { return m_searchMode; }
    int lastKeyPressed() const { return m_lastKeyPressed; }
    bool enterPressed() const { return m_enterPressed; }
    bool lastMatched() const { return m_lastMatched; }
    // The patient of the client / patient box (lblPatientID shows it); 0 for none.
    qint32 patientId() const { return m_patientId; }

private:
    int boxNumber(const QComboBox *box) const;
    void setPatientId(qint32 patientId);
    void showResultList(const QString &header, const QString &headerExt);

    void ShowDrugByBrand_Name();
    void listDrugsInCategory();
    void listDrugsInBodySystem();
    void listDrugsForPatient();

    Controls m_c;
    Actions m_actions;
    int m_searchMode = 0;
    int m_lastKeyPressed = 0;
    bool m_enterPressed = false;
    bool m_lastMatched = false;
    qint32 m_patientId = 0;
};
