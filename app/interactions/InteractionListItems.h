#pragma once

#include <QString>

class QListWidget;
class QListWidgetItem;

// The entries of the interaction windows' result lists. An entry may run over several lines
// (a warning dialog's entry carries filler blanks, the washout sentence and the prescription
// history after the result): the list shows its first line, the entry viewer the whole text.
// Entries of a drug-to-category list carry their category ID.
namespace InteractionListItems {

QListWidgetItem *add(QListWidget *list, const QString &entry);
QListWidgetItem *addCategory(QListWidget *list, const QString &entry, qint32 categoryID);

QString entryText(const QListWidgetItem *item);
qint32 categoryID(const QListWidgetItem *item);

}
