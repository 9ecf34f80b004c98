#pragma once

#include "InteraxChecker.h"

// Checks every ordered pair of a list of drugs, each drug against itself included.
// Programmatic identifier "KORIAX.Interaxiom".
class Interaxiom : public InteraxChecker {
public:
    Interaxiom();
};
