#pragma once

#include <QRect>
#include <QString>

// Gives a new control of a window built in code its object name (the name the window's code
// and the tests find it by) and, when a valid one is given, its place in pixels.
template <typename T>
T *named(T *control, const QString &name, const QRect &geometry = {})
{
    control->setObjectName(name);
    if (geometry.isValid())
        control->setGeometry(geometry);
    return control;
}
