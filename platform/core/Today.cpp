/*
 * Serves today's date from the installed source, or from the system clock when no source is set.
 */
#include "Today.h"

std::function<QDate()> &Today::source()
{
    static std::function<QDate()> instance;
    return instance;
}

QDate Today::date()
{
    return source() ? source()() : QDate::currentDate();
}
