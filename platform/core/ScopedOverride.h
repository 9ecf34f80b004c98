#pragma once

#include <utility>

// Puts `value` into `slot` for the life of the object and puts back what was there before,
// so swaps of a process-wide service nest: an inner swap ends by restoring the outer one.
// Scopes end in the reverse order of their start, as local objects do.
template <typename T>
class ScopedOverride {
public:
    ScopedOverride(T &slot, T value)
        : m_slot(slot)
        , m_previous(std::exchange(slot, std::move(value)))
    {
    }
    ~ScopedOverride() { m_slot = std::move(m_previous); }
    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;

private:
    T &m_slot;
    T m_previous;
};
