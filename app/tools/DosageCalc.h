#pragma once

#include "IDosageCalc.h"
#include "IDrugListWindow.h"

#include <QWidget>

#include <memory>

class HTMLHelp;
class HtmlView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct DosageEntries;

// "Dosage Calculator": the patient's weight, a dose per kilogram of body weight or per square
// metre of body surface, and the strength of the tablet or liquid; "Calculate Dosage" hands
// them to the dosage component ("KORDOSE.Dosage_Calculator", a new one each time) and shows
// its text. Widened (">") it shows a second area where a drug is picked and its dosages
// (grouped by animal size, in an HTML view) and its dosage forms are read.
//
// One application-wide instance: the main window loads it hidden and unloads it; the openers
// call frmInit and show it modelessly. Closing unloads it, so entries, width and drug page last
// only while it stays open.
class DosageCalc : public QWidget, public IDosageCalc, public IDrugListWindow {
    Q_OBJECT
public:
    // Sizes in twips (15 to a pixel), of the window's inside.
    static constexpr int NarrowWidth = 5125;
    static constexpr int NarrowHeight = 6750;
    static constexpr int WideWidth = 11025;
    static constexpr int WideHeight = 7590;
    // Where the wide window goes, from the main window's top left corner.
    static constexpr int WideOffsetRight = 100;
    static constexpr int WideOffsetDown = 200;

    static inline const QString ResultPrompt = QStringLiteral("Dosage Results will be displayed here.");
    static inline const QString OverflowMessage =
        QStringLiteral("An overflow has occurred. Please enter smaller numbers.");
    static inline const QString DosagePage = QStringLiteral("DosageInfo.htm");

    explicit DosageCalc(QWidget *parent = nullptr);
    ~DosageCalc() override;

    // Does nothing: the window keeps what the user entered.
    void frmInit() override;

    // The drug list again from the drug database; the drug box keeps its entry and the drug
    // page its drug (read afresh) while the database has them, else they are emptied and the
    // page says "Select a Drug" again. The calculator's own boxes are not touched.
    void refillDrugLists() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // DosageCalcLayout.cpp
    void buildControls();
    void buildCalculatorArea(QWidget *area);
    void buildDrugArea(QWidget *area);
    void buildUnitLists(QWidget *area);
    void placeUnitListsLast();

    void connectControls();
    void FillUnitLists();
    void fillDrugList();

    void cmdCalculateClick();
    DosageEntries entries() const;
    void cmdExpandClick();
    void cmdShowClick();
    void ShowDosages(const QString &drugName);
    void ShowDrugForms(const QString &drugName);
    bool listsDrug(const QString &drugName) const;

    // The option of a mode got the focus: it is chosen, and its boxes take over.
    void modeSelection(QRadioButton *option);
    QRadioButton *modeOptionOf(QLineEdit *box) const;
    void ComboChangeHandler();
    // The HTML view got the focus: it goes back to the drug box with its selection as it was.
    void dosagesGotFocus();

    // The calculator area.
    QLineEdit *m_weight = nullptr;
    QRadioButton *m_pounds = nullptr;
    QRadioButton *m_kilos = nullptr;
    QRadioButton *m_grams = nullptr;
    QRadioButton *m_perKg = nullptr;
    QLineEdit *m_dosageKg = nullptr;
    QComboBox *m_dosageKgUnits = nullptr;
    QLineEdit *m_dosagePerKg = nullptr;
    QRadioButton *m_perM2 = nullptr;
    QLineEdit *m_dosageM2 = nullptr;
    QComboBox *m_dosageM2Units = nullptr;
    QLineEdit *m_dosagePerM2 = nullptr;
    QCheckBox *m_cat = nullptr;
    QRadioButton *m_tablet = nullptr;
    QLineEdit *m_tabletStrength = nullptr;
    QComboBox *m_tabletUnits = nullptr;
    QRadioButton *m_liquid = nullptr;
    QLineEdit *m_liquidAmount = nullptr;
    QComboBox *m_liquidAmountUnits = nullptr;
    QLineEdit *m_liquidPer = nullptr;
    QPushButton *m_calculate = nullptr;
    QPlainTextEdit *m_result = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_expand = nullptr;
    QList<QButtonGroup *> m_optionGroups;

    // The drug-information area.
    QWidget *m_drugArea = nullptr;
    QFrame *m_line2 = nullptr;
    QComboBox *m_drug = nullptr;
    QPushButton *m_show = nullptr;
    QTabWidget *m_tabs = nullptr;
    HtmlView *m_dosages = nullptr;
    QWidget *m_mask = nullptr;
    QLabel *m_selectADrug = nullptr;
    QPlainTextEdit *m_vetForms = nullptr;
    QPlainTextEdit *m_humanForms = nullptr;

    int m_lastKeyAscii = 0;
    bool m_lastMatched = false;
    QString m_shownDrug; // the drug of the drug page, once one is shown
    // The drug box's selection when it last lost the focus (Qt clears it then).
    int m_drugSelectionStart = 0;
    int m_drugSelectionLength = 0;
    std::unique_ptr<HTMLHelp> m_helpObject;
};
