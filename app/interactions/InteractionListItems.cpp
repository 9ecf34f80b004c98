/*
 * Keeps each entry's full text, and a category entry's ID, as item data under two user roles,
 * while the item shows only the first line; the readers give empty text or 0 for a null item.
 */
#include "InteractionListItems.h"

#include <QListWidget>

namespace {
constexpr int EntryRole = Qt::UserRole;
constexpr int CategoryIDRole = Qt::UserRole + 1;

QString firstLine(const QString &entry)
{
    // Example: "A with B  \r\nmore" shows as "A with B"; trailing blanks are trimmed, leading ones
    // kept.
    QString line = entry.section(QStringLiteral("\r\n"), 0, 0);
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}
}

namespace InteractionListItems {

QListWidgetItem *add(QListWidget *list, const QString &entry)
{
    auto *item = new QListWidgetItem(firstLine(entry), list);
    item->setData(EntryRole, entry);
    return item;
}

QListWidgetItem *addCategory(QListWidget *list, const QString &entry, qint32 categoryID)
{
    QListWidgetItem *item = add(list, entry);
    item->setData(CategoryIDRole, categoryID);
    return item;
}

QString entryText(const QListWidgetItem *item)
{
    return item ? item->data(EntryRole).toString() : QString();
}

qint32 categoryID(const QListWidgetItem *item)
{
    return item ? item->data(CategoryIDRole).toInt() : 0;
}

}
