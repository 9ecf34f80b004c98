#include "Today.h"

namespace {
std::function<QDate()> &source()
{
    static std::function<QDate()> instance;
    return instance;
}
}

QDate Today::date()
{
    return source() ? source()() : QDate::currentDate();
}

Today::Scope::Scope(std::function<QDate()> newSource)
    : m_override(source(), std::move(newSource))
{
}
