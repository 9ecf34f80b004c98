#pragma once

#include "FixedList.h"
#include "rsGenerator.h"

// Every drug: DrugID, Generic_Name, by generic name.
// Callers read the text at position 1 and the ID at position 0, so the column order stays.
// Programmatic identifier "KORLISTS.Generic_Name".
class Generic_Name : public FixedList<rsGenerator> {
public:
    Generic_Name();
};
