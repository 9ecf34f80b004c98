#pragma once

#include "FixedList.h"
#include "rsGenerator.h"

// Every body system: Body_SystemID, Body_System, by name.
// Callers read the text at position 1 and the ID at position 0, so the column order stays.
// Programmatic identifier "KORLISTS.Body_System".
class Body_System : public FixedList<rsGenerator> {
public:
    Body_System();
};
