/*
 * Calls chosen when a list entry is activated. It also calls it on a plain click, but only where
 * the style does not already activate on a single click, so one click never calls it twice.
 */
#include "ListEntryChoice.h"

#include "ErrorBoundary.h"

#include <QListWidget>
#include <QStyle>

void ListEntryChoice::connect(QListWidget *list, QObject *context, const std::function<void()> &chosen)
{
    connectGuarded(list, &QListWidget::itemActivated, context, [chosen](QListWidgetItem *) { chosen(); });
    if (!list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list))
        connectGuarded(list, &QListWidget::itemClicked, context, [chosen](QListWidgetItem *) { chosen(); });
}
