#pragma once

#include <QWidget>

class QListWidget;
struct WarningLists;

// The three lists of the warning dialogs under their headings: "General Interactions"
// (List1), "Drug to Specific Drug Interactions" (List2) and "Drug to Category Interactions"
// (List3). A row shows its entry's first line and keeps the whole entry; List3's rows keep
// their category ID.
class WarningListsPanel : public QWidget {
    Q_OBJECT
public:
    explicit WarningListsPanel(QWidget *parent = nullptr);

    void clear();
    // Clears the lists, then adds every entry in order.
    void fill(const WarningLists &lists);

    QListWidget *List1() const { return m_lists[0]; }
    QListWidget *List2() const { return m_lists[1]; }
    QListWidget *List3() const { return m_lists[2]; }

private:
    QListWidget *m_lists[3];
};
