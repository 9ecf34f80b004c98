/*
 * Builds the three headed lists of the warning dialogs and fills them from a WarningLists. fill
 * always empties all three lists first. It then hands each general and drug-to-drug entry, and
 * each category row with its ID, to InteractionListItems, which makes the rows.
 */
#include "WarningListsPanel.h"

#include "InteractionListItems.h"
#include "WarningLists.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

WarningListsPanel::WarningListsPanel(QWidget *parent)
    : QWidget(parent)
{
    // Object names and captions, in list order: the i-th heading labels m_lists[i], whose object
    // name becomes List1, List2 or List3.
    const std::pair<const char *, const char *> headings[] = {
        {"Label1", "General Interactions"},
        {"Label2", "Drug to Specific Drug Interactions"},
        {"Label16", "Drug to Category Interactions"},
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *heading = new QLabel(QLatin1String(headings[i].second), this);
        heading->setObjectName(QLatin1String(headings[i].first));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QStringLiteral("List%1").arg(i + 1));
        heading->setBuddy(m_lists[i]);
        layout->addWidget(heading);
        // A stretch of 1 on every list splits spare height equally among the three lists, while
        // the headings keep their natural height.
        layout->addWidget(m_lists[i], 1);
    }
}

void WarningListsPanel::clear()
{
    for (QListWidget *list : m_lists)
        list->clear();
}

void WarningListsPanel::fill(const WarningLists &lists)
{
    clear();
    for (const QString &entry : lists.general)
        InteractionListItems::add(List1(), entry);
    for (const QString &entry : lists.drugs)
        InteractionListItems::add(List2(), entry);
    for (const WarningLists::CategoryRow &row : lists.categories)
        InteractionListItems::addCategory(List3(), row.entry, row.categoryID);
}
