#pragma once

#include <QCoreApplication>

// Installs one event filter of type FilterType on the running application, owned by it; a
// second call changes nothing, so every program and test main may call it safely.
template <typename FilterType>
void installApplicationFilterOnce()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    for (QObject *child : app->children()) {
        if (dynamic_cast<FilterType *>(child))
            return;
    }
    app->installEventFilter(new FilterType(app));
}
