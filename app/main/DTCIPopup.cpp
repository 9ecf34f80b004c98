/*
 * Shows how a category picked in the main window's category interaction list may interact with the
 * drug on show, and lists the category's drugs. frmInit reads the selected category and the
 * current drug, fills the member list from one database object and the interaction text from
 * another. Clicking a member hides the popup and has the main window show that drug.
 */
#include "DTCIPopup.h"

#include "DesignScale.h"
#include "ClassCode.h"
#include "ICategoryInteractionsByDrug.h"
#include "ListEntryChoice.h"
#include "IDrugs_In_Category.h"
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

DTCIPopup::DTCIPopup(QWidget *parent)
    : InteractionPopup(QStringLiteral("DTCIPopup"), QStringLiteral("Drug to Category Interaction Info"), parent)
{
    m_DTCICategoryNameLbl = nameLabel(QStringLiteral("DTCICategoryNameLbl"));
    m_DTCIDrugNameLbl = nameLabel(QStringLiteral("DTCIDrugNameLbl"));
    m_DTCICategoryNameLbl2 = nameLabel(QStringLiteral("DTCICategoryNameLbl2"));
    m_DTCInteractionTextBox = interactionText(QStringLiteral("DTCInteractionTextBox"));
    m_DTCIDrugListBox = new QListWidget(this);
    m_DTCIDrugListBox->setObjectName(QStringLiteral("DTCIDrugListBox"));
    m_DTCIDrugListBox->setMinimumHeight(DesignScale::pixels(110));

    auto *heading = new QGridLayout;
    heading->addWidget(label(QStringLiteral("How the category:")), 0, 0);
    heading->addWidget(m_DTCICategoryNameLbl, 0, 1);
    heading->addWidget(label(QStringLiteral(" may interact with the drug:")), 1, 0);
    heading->addWidget(m_DTCIDrugNameLbl, 1, 1);
    heading->setColumnStretch(1, 1);

    auto *members = new QHBoxLayout;
    members->addWidget(label(QStringLiteral("Drugs In Category:")));
    members->addWidget(m_DTCICategoryNameLbl2, 1);

    QLabel *hint = label(QStringLiteral("Click on a drug to display it in the main window"));
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(picture());
    buttons->addStretch(1);
    buttons->addWidget(closeButton(QStringLiteral("DTCICloseButton")));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(m_DTCInteractionTextBox, 2);
    layout->addSpacing(DesignScale::pixels(6));
    layout->addLayout(members);
    layout->addWidget(m_DTCIDrugListBox, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(500, 460)));

    // Choosing an entry in the member list calls DTCIDrugListBox_Click.
    ListEntryChoice::connect(m_DTCIDrugListBox, this, [this] { DTCIDrugListBox_Click(); });
}

void DTCIPopup::frmInit()
{
    QListWidgetItem *selected = mainWindow().categoryInteractionsList()->currentItem();
    // With no category selected, the name is empty and both lookups below run with the empty name.
    m_categoryName = selected ? selected->text() : QString();
    takeCurrentDrug(m_drugName);

    m_DTCICategoryNameLbl->setText(m_categoryName);
    m_DTCICategoryNameLbl2->setText(m_categoryName);
    m_DTCIDrugNameLbl->setText(m_drugName);
    fillCategoryDrugList(m_categoryName);
    showCategoryInteraction(m_categoryName, m_drugID);
}

void DTCIPopup::fillCategoryDrugList(const QString &categoryName)
{
    m_DTCIDrugListBox->clear();
    m_DTCIDrugListBox->show();
    auto drugs = ObjectFactory::createAs<IDrugs_In_Category>(QStringLiteral("KORLISTS.Drugs_In_Category"));
    drugs->setCategoryName(categoryName);
    // The name is set, then getCatIDFromCatName runs, then createRS. The list gets one
    // Generic_Name per record, in recordset order.
    drugs->getCatIDFromCatName();
    drugs->createRS();
    for (Recordset &rs = *drugs->qrs(); !rs.eof(); rs.moveNext())
        m_DTCIDrugListBox->addItem(rs.value(QStringLiteral("Generic_Name")).toString());
    // Cleanup comes only after every record has been read.
    drugs->cleanup();
}

void DTCIPopup::showCategoryInteraction(const QString &categoryName, qint16 drugID)
{
    auto interactions =
        ObjectFactory::createAs<ICategoryInteractionsByDrug>(QStringLiteral("KORMONO.CategoryInteractionsByDrug"));
    interactions->setDrugID(drugID);
    // The category's ID is looked up from its name. Together with the drug's class code it selects
    // the record whose Interaction_Info is shown, or the empty text when there is none.
    const qint16 categoryID = interactions->getCategoryIDFromCategoryName(categoryName);
    interactions->createRS(MakeClassCode(drugID), categoryID);
    const Recordset &rs = *interactions->qrs();
    showText(m_DTCInteractionTextBox, rs.eof() ? QString() : rs.value(QStringLiteral("Interaction_Info")).toString());
    interactions->cleanup();
}

void DTCIPopup::DTCIDrugListBox_Click()
{
    QListWidgetItem *selected = m_DTCIDrugListBox->currentItem();
    // With no current item there is nothing to show.
    if (!selected)
        return;
    const QString drug = selected->text();
    // The popup is hidden before the main window shows the drug. A name the drug database lacks
    // then raises its error and leaves the main window as it was, with the popup already hidden.
    hide();
    // false: this display joins the main window's Back and Forward history.
    mainWindow().ShowDrugByGeneric_Name(drug, false);
}
