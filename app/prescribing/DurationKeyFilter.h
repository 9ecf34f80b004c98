#pragma once

#include "TypedKeyGuard.h"

// What the duration amount box does with one typed key. The duration is a whole number, a
// decimal or a fraction ("1/2", "1.5/2"); the box checks single keys only, so what is pasted or
// left unfinished ("3/", ".") passes and is judged when the prescription is saved.
namespace DurationKeyFilter {

using Outcome = TypedKeyOutcome;
using BoxState = TypedKeyBox;

// `key` is the character code of the key (Backspace 8, Enter 13).
Outcome decide(const BoxState &box, int key);

}
