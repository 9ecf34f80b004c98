#pragma once

#include "HelpManifest.h"

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The help window of one window type of a help book: a contents tree and a keyword index
// beside the page, with Back, Forward and Home. Links lead only to pages of the book.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(HelpManifest book, HelpWindowType type, QWidget *parent = nullptr);

    // Shows a page of the book ("drug_search.htm"); empty shows the home page, an unknown
    // page a short "topic not found" page.
    void showTopic(const QString &page);
    // Brings the contents or the index to the front; the home page when nothing is shown yet.
    void showContents();
    void showIndex(const QString &keyword = QString());

    QString currentPage() const; // the page file shown, empty for none
    QString pageText() const;
    int currentTab() const;      // 0 contents, 1 index

private:
    void buildContents(QTreeWidgetItem *parent, const QList<HelpContentsEntry> &entries);
    void selectInContents(const QString &file);
    void followLink(const QUrl &link);
    void typeAhead(const QString &text);
    void openSelectedKeyword();
    void showHomeIfEmpty();

    HelpManifest m_book;
    HelpWindowType m_type;
    QTabWidget *m_tabs;
    QTreeWidget *m_contents;
    QLineEdit *m_keyword;
    QListWidget *m_index;
    QTextBrowser *m_page;
    QPushButton *m_back;
    QPushButton *m_forward;
};
