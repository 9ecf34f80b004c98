#include "Forms.h"

#include <QHash>

namespace {
QHash<std::type_index, QPointer<QWidget>> &loaded()
{
    static QHash<std::type_index, QPointer<QWidget>> windows;
    return windows;
}

Forms::Observer &observer()
{
    static Forms::Observer instance;
    return instance;
}

void report(QWidget *window, bool isLoaded)
{
    if (window && observer())
        observer()(window, isLoaded);
}

bool isNamed(const QWidget *window, const QString &className)
{
    return window && QLatin1String(window->metaObject()->className()) == className;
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
    report(window, true);
}

void Forms::destroy(std::type_index type)
{
    QPointer<QWidget> window = loaded().take(type);
    report(window.data(), false);
    delete window.data();
}

void Forms::unloadAll()
{
    const auto windows = loaded();
    loaded().clear();
    for (const QPointer<QWidget> &window : windows) {
        report(window.data(), false);
        delete window.data();
    }
}

QWidget *Forms::loadedByName(const QString &className)
{
    for (auto it = loaded().cbegin(); it != loaded().cend(); ++it) {
        if (isNamed(it.value().data(), className))
            return it.value().data();
    }
    return nullptr;
}

Forms::ObserverScope::ObserverScope(Observer newObserver)
    : m_override(observer(), std::move(newObserver))
{
}
