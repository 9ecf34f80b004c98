/*
 * Appends entries under a signal blocker without clearing the box, so callers empty it first;
 * nothing ends up selected.
 */
#include "PickList.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillPickList(QComboBox *box, const QList<PrescribingData::ListEntry> &entries)
{
    const QSignalBlocker blocker(box);
    for (const PrescribingData::ListEntry &entry : entries)
        box->addItem(entry.text, entry.id);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}
