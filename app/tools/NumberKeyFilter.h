#pragma once

#include "TypedKeyGuard.h"

// What a number box of the dosage calculator does with one typed key: the box holds digits
// and at most one point.
namespace NumberKeyFilter {

using Outcome = TypedKeyOutcome;
using BoxState = TypedKeyBox;

// `key` is the character code of the key: digits and Backspace (8) pass; a point passes while
// the box holds none or the selection it replaces holds it; Enter (13) moves on; every other
// character, control characters such as Ctrl+V (22) included, is refused.
Outcome decide(const BoxState &box, int key);

}
