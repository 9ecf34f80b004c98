#include "Beep.h"

#include <QApplication>

namespace {
std::function<void()> &listener()
{
    static std::function<void()> instance;
    return instance;
}
}

void Beep::sound()
{
    if (listener())
        listener()();
    else
        QApplication::beep();
}

Beep::Scope::Scope(std::function<void()> newListener)
    : m_override(listener(), std::move(newListener))
{
}
