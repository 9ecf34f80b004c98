#pragma once

#include "InteraxChecker.h"

// Checks the first drug of a list against every drug of it, in both directions: the pairs
// that hold the ID at position 0 and that drug's general messages.
// Programmatic identifier "KORIAX.OneDrugInterax".
class OneDrugInterax : public InteraxChecker {
public:
    OneDrugInterax();
};
