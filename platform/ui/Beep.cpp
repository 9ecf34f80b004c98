/*
 * Sends each beep to the listener when one is set, else to the speaker.
 */
#include "Beep.h"

#include <QApplication>

std::function<void()> &Beep::listener()
{
    static std::function<void()> instance;
    return instance;
}

void Beep::sound()
{
    if (listener())
        listener()();
    else
        QApplication::beep();
}
