/*
 * Creates one bar of six buttons in a row, with a stretch pushing the help button to the right
 * end; both print buttons start disabled. Each button's object name carries the bar's index, so
 * the buttons of the six bars stay distinct when looked up by name.
 */
#include "ButtonBar.h"

#include <QHBoxLayout>
#include <QPushButton>

ButtonBar::ButtonBar(int index, QWidget *parent)
    : QFrame(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("cmdBBFrame_%1").arg(index));
    setFrameShape(QFrame::StyledPanel);

    m_printClientInfo = button(QStringLiteral("cmdBBPrintClientInfo"), QStringLiteral("Print Client Info Sheet"));
    m_printDrugInfo = button(QStringLiteral("cmdBBPrintDrugInfo"), QStringLiteral("Print Drug Info"));
    m_prescribe = button(QStringLiteral("cmdBBPrescribeToPatient"), QStringLiteral("Prescribe To Patient"));
    m_matrix = button(QStringLiteral("cmdBBInteractionMatrix"), QStringLiteral("Interaction Matrix"));
    m_dosageCalc = button(QStringLiteral("cmdBBLaunchDosageCalc"), QStringLiteral("Launch Dosage Calc."));
    m_tabHelp = button(QStringLiteral("cmdTabHelp"), QStringLiteral("?"));
    m_tabHelp->setToolTip(QStringLiteral("Help on this tab"));
    // The button's height plus 8 pixels keeps the "?" button narrow, close to square.
    m_tabHelp->setFixedWidth(m_tabHelp->sizeHint().height() + 8);

    // Nothing to print until a drug is shown.
    m_printClientInfo->setEnabled(false);
    m_printDrugInfo->setEnabled(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_printClientInfo);
    layout->addWidget(m_printDrugInfo);
    layout->addWidget(m_prescribe);
    layout->addWidget(m_matrix);
    layout->addWidget(m_dosageCalc);
    layout->addStretch(1);
    layout->addWidget(m_tabHelp);
}

QPushButton *ButtonBar::button(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, this);
    // Appends the index: "cmdBBPrescribeToPatient" on bar 2 becomes "cmdBBPrescribeToPatient_2".
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(m_index));
    return b;
}
