#pragma once

#include "FixedList.h"
#include "rsGenerator.h"

// Every brand name: DrugID, Brand_Name, by brand name.
// Callers read the text at position 1 and the ID at position 0, so the column order stays.
// Programmatic identifier "KORLISTS.Brand_Name".
class Brand_Name : public FixedList<rsGenerator> {
public:
    Brand_Name();
};
