/*
 * Registers the checker that checks every ordered pair of a list.
 */
#include "Interaxiom.h"

DXO_REGISTER_CLASS("KORIAX.Interaxiom", Interaxiom);

Interaxiom::Interaxiom() : InteraxChecker(Policy::AllPairs) {}
