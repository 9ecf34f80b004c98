#pragma once

#include <QDialog>
#include <QPointer>

class IViewerHost;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class UpDownButtons;

// "Interaction Viewer": one entry of an interaction window's result list, whole, with arrows
// that step through the list it came from (moving that list's selection along). For an entry
// of a drug-to-category list, "List Drugs in     Category" opens the category viewer of the
// entry on show.
//
// Modal over the window whose list was clicked; that window unloads it once its exec() is
// over. However it closes, it tells that window through closeViewer.
class InteractionViewer : public QDialog {
    Q_OBJECT
public:
    explicit InteractionViewer(QWidget *parent = nullptr);

    // The entry selected in `list` of `caller`; the category button for a drug-to-category list.
    void frmInit(IViewerHost *caller, QListWidget *list, bool isCategory);

    int CurrentIndex() const { return m_currentIndex; }

    void done(int result) override;

private:
    void showText(const QListWidgetItem *item);
    void showEntry(int index);
    void nextEntry();
    void previousEntry();
    void shDrugsInCat_Click();

    QPlainTextEdit *m_text;
    UpDownButtons *m_upDown;
    QPushButton *m_ok;
    QPushButton *m_drugsInCategory;

    IViewerHost *m_caller = nullptr;
    QPointer<QListWidget> m_sourceList;
    qint16 m_currentIndex = 0;
};
