#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "Category Viewer": a category's name and the generic names of its drugs. A drug clicked
// closes the interaction windows over which it stands (itself, the entry viewer and any
// warning dialog), abandons a prescription being saved and shows the drug in the main window;
// while ShowCancelShowDrug is on it asks first (frmCancelShowDrug), and only OK goes on.
//
// Modal over the entry viewer, which unloads it once its exec() is over.
class frmCatViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmCatViewer(QWidget *parent = nullptr);

    void frmInit(qint16 categoryID);

    // The question's last answer, "OK" or "Cancel" (its close box counts as Cancel); kept
    // while the viewer comes and goes, empty before the first answer.
    static QString OKCancel();

private:
    void List1_Click();
    bool askBeforeShowing();
    void showDrug(const QString &name);

    QLabel *m_categoryName;
    QListWidget *m_drugs;
    QPushButton *m_close;
};
