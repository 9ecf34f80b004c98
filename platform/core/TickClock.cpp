/*
 * Gives millisecond ticks and event yielding through two replaceable hooks. When a hook is empty,
 * it falls back to a steady timer started on first use and to Qt's event loop.
 */
#include "TickClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace TickClock {
TickSource &tickSource()
{
    static TickSource source;
    return source;
}

YieldHook &yieldHook()
{
    static YieldHook hook;
    return hook;
}

namespace {
quint32 realTicks()
{
    // The timer starts at the first real read, so ticks count from then; the 32-bit cast wraps
    // after about 49.7 days.
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return static_cast<quint32>(timer.elapsed());
}
}

quint32 tickCount()
{
    return tickSource() ? tickSource()() : realTicks();
}

quint32 elapsed(quint32 earlier, quint32 later)
{
    // For example, earlier 4294967290 and later 5 give 11.
    return later - earlier; // unsigned arithmetic wraps as the counter does
}

void yieldToEvents()
{
    if (yieldHook())
        yieldHook()();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

}
