#pragma once

#include <functional>

class QListWidget;
class QObject;

// A list entry chosen by a click or by Enter, taken once per gesture. Styles that activate
// an entry on a single click report that click as an activation as well, so then only the
// activation counts; other styles report a double click as a click followed by an
// activation, so then the activation that ends a double click is the click already taken.
// Enter chooses the current entry and goes no further (never on to a dialog's default
// button). The handler runs inside the error boundary.
class ListEntryChoice {
public:
    static void connect(QListWidget *list, QObject *context, const std::function<void()> &chosen);
};
