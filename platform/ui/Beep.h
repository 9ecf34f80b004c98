#pragma once

#include "ScopedOverride.h"

#include <functional>

// The short warning sound of a refused key. Tests count the beeps instead of hearing them.
namespace Beep {

void sound();

// Who hears the beeps: empty for the speaker.
std::function<void()> &listener();
// Takes every beep while it lives, then puts back what was there before.
using Scope = ScopedOverride<std::function<void()>, &listener>;

}
