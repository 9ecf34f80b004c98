#pragma once

#include "FixedList.h"
#include "rsGenerator.h"

// Every drug category: CategoryID, Category, by name.
// Callers read the text at position 1 and the ID at position 0, so the column order stays.
// Programmatic identifier "KORLISTS.Category".
class Category : public FixedList<rsGenerator> {
public:
    Category();
};
