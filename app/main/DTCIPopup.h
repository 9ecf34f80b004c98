#pragma once

#include "InteractionPopup.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

// "Drug to Category Interaction Info": how a drug category may interact with the drug on
// show, with the category's drugs, each of which opens in the main window with a click.
// Opened by a category entry of the Drug Info tab's category interaction list.
class DTCIPopup : public InteractionPopup {
    Q_OBJECT
public:
    explicit DTCIPopup(QWidget *parent = nullptr);

    void frmInit() override;

    QString categoryName() const { return m_categoryName; }
    QString drugName() const { return m_drugName; }

private:
    void fillCategoryDrugList(const QString &categoryName);
    void showCategoryInteraction(const QString &categoryName, qint16 drugID);
    void DTCIDrugListBox_Click();

    QString m_categoryName;
    QString m_drugName;
    QLabel *m_DTCICategoryNameLbl;
    QLabel *m_DTCIDrugNameLbl;
    QLabel *m_DTCICategoryNameLbl2;
    QPlainTextEdit *m_DTCInteractionTextBox;
    QListWidget *m_DTCIDrugListBox;
};
