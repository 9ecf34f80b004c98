#pragma once

#include <QScopedValueRollback>

#include <functional>

// The short warning sound of a refused key. Tests count the beeps instead of hearing them.
namespace Beep {

void sound();

// Takes every beep while it lives, then puts back what was there before.
class Scope {
public:
    explicit Scope(std::function<void()> listener);

private:
    QScopedValueRollback<std::function<void()>> m_override;
};

}
