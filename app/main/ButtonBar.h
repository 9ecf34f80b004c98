#pragma once

#include <QFrame>

class QPushButton;

// One of the six button bars (cmdBBFrame_<index>) at the foot of the main window's tabs. Each
// holds the element <index> of the six button arrays: the two print buttons, Prescribe To
// Patient, Interaction Matrix, Launch Dosage Calc. and the tab help button "?".
class ButtonBar : public QFrame {
    Q_OBJECT
public:
    ButtonBar(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QPushButton *printClientInfo() const { return m_printClientInfo; }
    QPushButton *printDrugInfo() const { return m_printDrugInfo; }
    QPushButton *prescribeToPatient() const { return m_prescribe; }
    QPushButton *interactionMatrix() const { return m_matrix; }
    QPushButton *launchDosageCalc() const { return m_dosageCalc; }
    QPushButton *tabHelp() const { return m_tabHelp; }

private:
    QPushButton *button(const QString &name, const QString &caption);

    int m_index;
    QPushButton *m_printClientInfo;
    QPushButton *m_printDrugInfo;
    QPushButton *m_prescribe;
    QPushButton *m_matrix;
    QPushButton *m_dosageCalc;
    QPushButton *m_tabHelp;
};
