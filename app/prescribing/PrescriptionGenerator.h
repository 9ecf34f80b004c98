#pragma once

#include "IClientListHost.h"
#include "IDrugListWindow.h"
#include "IPrescriptionGenerator.h"
#include "IPrescriptionWriterAnswers.h"
#include "IPrescriptionWriterState.h"
#include "PrescribingData.h"
#include "PrescriptionText.h"
#include "TypeAheadKeys.h"

#include <QWidget>

#include <functional>
#include <memory>

class ClientPatientPicker;
class HTMLHelp;
class IPrintWindow;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The prescription writer "Prescription Generator": a drug picked by generic or brand name, a
// client and one of its patients, the dose, frequency, duration, start date and comments, and
// the buttons that print the prescription, the client sheet and the consent forms or open the
// dosage calculator and the interaction matrix.
//
// One instance, loaded hidden by the main window, which calls frmInit before each showing.
// The user's close box unloads it: the next opening starts from the designed fields again.
class PrescriptionGenerator : public QWidget,
                              public IPrescriptionGenerator,
                              public IPrescriptionWriterState,
                              public IPrescriptionWriterAnswers,
                              public IClientListHost,
                              public IDrugListWindow {
    Q_OBJECT
public:
    explicit PrescriptionGenerator(QWidget *parent = nullptr);
    ~PrescriptionGenerator() override;

    static inline const QString NoDrugText = QStringLiteral("Select Drug to Prescribe");

    // Refills both drug lists and chooses the main window's drug on show, refills the client
    // list, and starts the prescription today; the dose, frequency, duration and comments stay.
    void frmInit() override;
    void PopulateCombos() override;
    // Both drug lists again from the drug database. A drug chosen that the new database still
    // has (its ID under the same generic name) stays chosen, by the brand too when the brand
    // box named one; one it lacks is cleared from both boxes. Texts that chose no drug are set
    // again; the client, dose and comments are not touched.
    void refillDrugLists() override;

    // What the print jobs read.
    bool PGIsOpen() const override { return m_isOpen; }
    bool ValidPatient() const override;
    std::optional<qint32> PatientID() const override;
    QString clientText() const override;
    QString patientText() const override;
    QString prescriptionText() const override;
    QString vetComments() const override;
    QString progressText() const override;
    void setProgressText(const QString &text) override;

    bool DrugChosen() const { return m_drugChosen; }
    bool ClientChosen() const;
    // The chosen drug's ID, the hidden label DrugID: kept when the generic box stops matching.
    std::optional<qint16> drugId() const;
    // The boxes' texts as a sentence would take them now.
    PrescriptionFields prescriptionFields() const;

    // Set by the print-without-saving and no-interactions dialogs ("OK" or "Cancel"), and by
    // the interaction warnings when the user cancels a save.
    QString OKCancel;
    bool CancelSave = false;
    void setCancelSave(bool cancel) override { CancelSave = cancel; }
    void setOKCancel(const QString &answer) override { OKCancel = answer; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void fillUnitLists();

    // The generic box: its type-ahead, its pick (the drug is chosen) and its keys.
    void ComboChangeHandlerDrug();
    void ComboClickHandlerDrug();
    void drugBoxKeyPress(QComboBox *box, int keyCode);
    // The brand box: a brand picked chooses its drug in the generic box.
    void brandChange();
    void ComboClickHandler();
    // Chooses the generic entry of drug `drug` named `genericName` (two drugs may share a name).
    void chooseGeneric(qint16 drug, const QString &genericName);
    void fillDrugList(QComboBox *box, const QList<PrescribingData::ListEntry> &entries);
    void setGenericText(const QString &text);
    void setBrandText(const QString &text);

    void unitChange(QComboBox *box);
    void applyFrequencyLayout();
    void EnableButtons();

    // Print and save (Command4), print without saving (Command5).
    void Command4_Click();
    void Command5_Click();

    // The launch buttons.
    using PrintJob = void (IPrintWindow::*)(qint16, const QString &, const QString &);
    void printJob(PrintJob job);
    void openDosageCalc();
    void openInteractionMatrix();
    void showHelp();

    bool m_isOpen = true;
    bool m_drugChosen = false;
    bool m_brandDriving = false;
    // A print started by Command4 or Command5 is under way: another press waits for it.
    bool m_printing = false;
    TypeAheadKeys m_keys;
    std::unique_ptr<HTMLHelp> m_help;

    ClientPatientPicker *m_picker = nullptr;
    QComboBox *m_generic = nullptr;
    QComboBox *m_brand = nullptr;
    QLabel *m_genericBrand = nullptr;
    QLabel *m_drugId = nullptr;
    QLineEdit *m_giveAmount = nullptr;
    QComboBox *m_giveUnits = nullptr;
    QLabel *m_every = nullptr;
    QLineEdit *m_timesAmount = nullptr;
    QComboBox *m_timesUnits = nullptr;
    QLabel *m_for = nullptr;
    QLineEdit *m_forAmount = nullptr;
    QComboBox *m_forUnits = nullptr;
    QDateEdit *m_startDate = nullptr;
    QLineEdit *m_comments = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_printAndSave = nullptr; // Command4
    QList<QPushButton *> m_drugButtons;    // Command1, 2, 5, 7, 8, 9
};
