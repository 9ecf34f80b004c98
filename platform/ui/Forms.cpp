#include "Forms.h"

#include <QHash>

namespace {
QHash<std::type_index, QPointer<QWidget>> &loaded()
{
    static QHash<std::type_index, QPointer<QWidget>> windows;
    return windows;
}
}

QWidget *Forms::find(std::type_index type)
{
    auto it = loaded().find(type);
    if (it == loaded().end())
        return nullptr;
    if (it.value().isNull()) { // destroyed elsewhere (closed with delete-on-close)
        loaded().erase(it);
        return nullptr;
    }
    return it.value().data();
}

void Forms::remember(std::type_index type, QWidget *window)
{
    loaded().insert(type, window);
}

void Forms::destroy(std::type_index type)
{
    QPointer<QWidget> window = loaded().take(type);
    delete window.data();
}

void Forms::unloadAll()
{
    const auto windows = loaded();
    loaded().clear();
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}
