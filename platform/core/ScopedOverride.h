#pragma once

#include <utility>

// The one way a process-wide collaborator is swapped for a test: the seam keeps its value in a
// slot (`Slot()` returns it; an empty value stands for the real collaborator), and a
// ScopedOverride puts another value in the slot for its life, then puts back the one before,
// so overrides nest.
//
//     namespace Today { std::function<QDate()> &source();
//                       using Scope = ScopedOverride<std::function<QDate()>, &source>; }
template <typename Value, Value &(*Slot)()>
class ScopedOverride {
public:
    explicit ScopedOverride(Value replacement)
        : m_previous(std::exchange(Slot(), std::move(replacement)))
    {
    }
    ~ScopedOverride() { Slot() = std::move(m_previous); }

    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;

private:
    Value m_previous;
};
