#pragma once

#include <QScopedValueRollback>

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

// Replace the tick source or the yield hook for the life of the scope, then put back the
// ones that were there before. An empty function stands for the real clock, and for
// processing pending Qt events.
class TickSourceScope {
public:
    explicit TickSourceScope(TickSource source);

private:
    QScopedValueRollback<TickSource> m_override;
};

class YieldHookScope {
public:
    explicit YieldHookScope(YieldHook hook);

private:
    QScopedValueRollback<YieldHook> m_override;
};

}
