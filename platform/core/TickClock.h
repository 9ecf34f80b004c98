#pragma once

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

void setTickSource(TickSource source); // empty restores the real clock
void setYieldHook(YieldHook hook);     // empty restores processing pending Qt events

}
