#pragma once

#include "DesignScale.h"

#include <QRect>
#include <QString>

// Gives a new control of a window built in code its object name (the name the window's code
// and the tests find it by) and, when a valid one is given, its place: in design pixels, scaled
// to the application font (DesignScale).
template <typename T>
T *named(T *control, const QString &name, const QRect &designGeometry = {})
{
    control->setObjectName(name);
    if (designGeometry.isValid())
        control->setGeometry(DesignScale::pixels(designGeometry));
    return control;
}
