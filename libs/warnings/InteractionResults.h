#pragma once

#include "InteractionLine.h"

#include <QList>

class IInterax;

// What an interaction check found: the checker's result lines, each with the drugs and the
// category it concerns.
struct InteractionResults {
    QList<InteractionLine> lines;

    static InteractionResults of(const IInterax &checker);

    bool isEmpty() const { return lines.isEmpty(); }
};
