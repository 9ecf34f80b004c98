#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// "Practice Information": the eleven texts of Practice_Settings that head the printouts.
// Each showing reads them afresh; OK writes all eleven as typed, Cancel and the close box
// write nothing.
class frmPracticeInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmPracticeInfo(QWidget *parent = nullptr);

    // Set by the start-up on a user's first start; Cancel then asks before closing. Never
    // reset: it stays set for the rest of the program run.
    bool FirstRun() const { return m_firstRun; }
    void setFirstRun(bool firstRun) { m_firstRun = firstRun; }

    void Load();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    bool m_firstRun = false;
    QList<QLineEdit *> m_boxes; // in the order of SettingsDefaults::practiceValueNames()
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
