/*
 * Shows the general interaction message of the main window's current drug in a popup. frmInit
 * takes the drug and puts its name on the label. It then asks a general-interactions object for
 * the drug's record and shows its DrugInteractions text, or nothing when no record comes back.
 */
#include "DGIPopup.h"

#include "DesignScale.h"
#include "ClassCode.h"
#include "IGeneralInteractionsByDrug.h"
#include "ObjectFactory.h"
#include "Recordset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DGIPopup::DGIPopup(QWidget *parent)
    : InteractionPopup(QStringLiteral("DGIPopup"), QStringLiteral("General Interaction Info"), parent)
{
    m_DGIDrugNameLbl = nameLabel(QStringLiteral("DGIDrugNameLbl"));
    m_DGInteractionTextBox = interactionText(QStringLiteral("DGInteractionTextBox"));

    auto *heading = new QHBoxLayout;
    heading->addWidget(label(QStringLiteral("The general interactions of:")));
    heading->addWidget(m_DGIDrugNameLbl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(picture());
    buttons->addStretch(1);
    buttons->addWidget(closeButton(QStringLiteral("DGICloseButton")));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(m_DGInteractionTextBox, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(480, 300)));
}

void DGIPopup::frmInit()
{
    QString drugName;
    // Must run before the lookup below, which reads m_drugID.
    takeCurrentDrug(drugName);
    m_DGIDrugNameLbl->setText(drugName);
    showGeneralInteraction(m_drugID);
}

void DGIPopup::showGeneralInteraction(qint16 drugID)
{
    auto general = ObjectFactory::createAs<IGeneralInteractionsByDrug>(QStringLiteral("KORMONO.GeneralInteractionsByDrug"));
    general->setDrugID(drugID);
    // The query is built from the drug's class code, after the ID has been set.
    general->createRS(MakeClassCode(drugID));
    // The first message only; none when the database changed after the lists were filled.
    const Recordset &rs = *general->qrs();
    showText(m_DGInteractionTextBox, rs.eof() ? QString() : rs.value(QStringLiteral("DrugInteractions")).toString());
    // Cleanup comes only after the text has been copied out of the recordset.
    general->cleanup();
}
