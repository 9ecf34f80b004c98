#pragma once

#include "ScopedOverride.h"

#include <QtGlobal>

#include <functional>

// A 32-bit millisecond tick and the "let pending window events run" hook that polling
// loops use. Both can be replaced so tests drive time and yields themselves.
namespace TickClock {

using TickSource = std::function<quint32()>;
using YieldHook = std::function<void()>;

quint32 tickCount();
// Milliseconds from `earlier` to `later`, right across the wrap-around of the counter.
quint32 elapsed(quint32 earlier, quint32 later);
void yieldToEvents();

// The slots of the tick source and the yield hook: an empty function stands for the real
// clock, and for processing pending Qt events.
TickSource &tickSource();
YieldHook &yieldHook();
// Replace the tick source or the yield hook for the life of the scope, then put back the
// ones that were there before.
using TickSourceScope = ScopedOverride<TickSource, &tickSource>;
using YieldHookScope = ScopedOverride<YieldHook, &yieldHook>;

}
