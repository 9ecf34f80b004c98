#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// "DXO Application Settings": the printing preference and the four reminders. Each showing
// reads the five flags afresh; OK writes all five as "True" or "False", Cancel writes nothing.
class frmAppSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmAppSettings(QWidget *parent = nullptr);

    // Ticks each box exactly when its flag reads "True".
    void Load();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdOK_Click();

    QList<QCheckBox *> m_boxes; // in the order of Preferences::all()
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
