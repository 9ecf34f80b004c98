#pragma once

#include "DxoError.h"

#include <functional>

// The number of the DxoError that `action` raises, or 0 when it raises none.
inline qint32 errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DxoError &error) {
        return error.number();
    }
    return 0;
}
