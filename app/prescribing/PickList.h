#pragma once

#include "PrescribingData.h"

class QComboBox;

// Puts `entries` into an emptied box, each with its row's ID as item data, and leaves the box
// with no entry selected and no text; none of the box's handlers run.
void FillPickList(QComboBox *box, const QList<PrescribingData::ListEntry> &entries);
