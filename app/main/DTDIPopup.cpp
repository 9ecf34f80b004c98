/*
 * Builds and fills the drug-to-drug interaction popup. The constructor lays out two bold name
 * labels, the read-only text and the View and Close buttons. frmInit takes the other drug from the
 * main window's selected drug interaction entry and the drug on show from the main window, and
 * showDrugInteraction fetches the stored text for that pair. View hands the other drug's name, as
 * its label shows it, back to the main window.
 */
#include "DTDIPopup.h"

#include "DesignScale.h"
#include "ClassCode.h"
#include "ErrorBoundary.h"
#include "IDrugInteractionsByDrug.h"
#include "ObjectFactory.h"
#include "QELInterfaceMain.h"
#include "Recordset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DTDIPopup::DTDIPopup(QWidget *parent)
    : InteractionPopup(QStringLiteral("DTDIPopup"), QStringLiteral("Drug to Drug Interaction Info"), parent)
{
    m_DTDIDrugNameLbl = nameLabel(QStringLiteral("DTDIDrugNameLbl"));
    m_DTDIDrugInteractLbl = nameLabel(QStringLiteral("DTDIDrugInteractLbl"));
    m_DTDInteractionTextBox = interactionText(QStringLiteral("DTDInteractionTextBox"));

    auto *heading = new QGridLayout;
    heading->addWidget(label(QStringLiteral("The interactions of:")), 0, 0);
    heading->addWidget(m_DTDIDrugNameLbl, 0, 1);
    heading->addWidget(label(QStringLiteral("and:")), 1, 0, Qt::AlignRight);
    heading->addWidget(m_DTDIDrugInteractLbl, 1, 1);
    heading->setColumnStretch(1, 1);

    auto *view = new QPushButton(QStringLiteral("View"), this);
    view->setObjectName(QStringLiteral("Command1"));
    view->setMinimumWidth(DesignScale::pixels(90));
    view->setToolTip(QStringLiteral("Show the other drug in the main window"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(picture());
    buttons->addStretch(1);
    buttons->addWidget(view);
    buttons->addWidget(closeButton(QStringLiteral("DTDICloseButton")));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(m_DTDInteractionTextBox, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(480, 320)));

    connectGuarded(view, &QPushButton::clicked, this, [this](bool) { Command1_Click(); });
}

void DTDIPopup::frmInit()
{
    // With no entry selected the other drug is an empty name, and that empty name still goes to
    // the look-up below.
    QListWidgetItem *selected = mainWindow().drugInteractionsList()->currentItem();
    const QString otherDrug = selected ? selected->text() : QString();
    QString drugName;
    // takeCurrentDrug throws when no drug is shown, before either label is set, so the labels keep
    // their earlier texts.
    takeCurrentDrug(drugName);

    m_DTDIDrugNameLbl->setText(drugName);
    m_DTDIDrugInteractLbl->setText(otherDrug);
    // m_drugID was set by takeCurrentDrug just above, so this call has to come after it.
    showDrugInteraction(m_drugID, otherDrug);
}

void DTDIPopup::showDrugInteraction(qint16 drugID, const QString &otherDrug)
{
    auto interactions = ObjectFactory::createAs<IDrugInteractionsByDrug>(QStringLiteral("KORMONO.DrugInteractionsByDrug"));
    // The look-up writes drugID too, so the drug on show is set after it.
    const qint16 otherID = interactions->getDrugIDFromGenericName(otherDrug);
    interactions->setDrugID(drugID);
    // The row set is built from the class code of the drug on show and the other drug's ID. A row
    // set with no row shows an empty text.
    interactions->createRS(MakeClassCode(drugID), otherID);
    const Recordset &rs = *interactions->qrs();
    showText(m_DTDInteractionTextBox, rs.eof() ? QString() : rs.value(QStringLiteral("Interaction_Info")).toString());
    interactions->cleanup();
}

void DTDIPopup::Command1_Click()
{
    // The drug first, so a comments reminder shows over this window; then this one goes.
    mainWindow().ShowDrugByGeneric_Name(m_DTDIDrugInteractLbl->text(), false);
    // The popup is hidden, not closed, so it stays loaded for its next modal showing.
    hide();
}
