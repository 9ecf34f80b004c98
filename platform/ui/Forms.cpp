#include "Forms.h"

#include <QCoreApplication>
#include <QHash>

namespace {
QHash<std::type_index, QPointer<QWidget>> &registry()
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

bool livesInside(const QWidget *window, const QWidget *outer)
{
    for (const QWidget *parent = window->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == outer)
            return true;
    }
    return false;
}
}

QWidget *Forms::find(std::type_index type)
{
    auto it = registry().find(type);
    if (it == registry().end())
        return nullptr;
    if (it.value().isNull()) { // destroyed elsewhere
        registry().erase(it);
        return nullptr;
    }
    return it.value().data();
}

QList<QWidget *> Forms::loadedWindows()
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : std::as_const(registry())) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void Forms::remember(std::type_index type, QWidget *window)
{
    registry().insert(type, window);
    report(window, true);
}

void Forms::unload(std::type_index type)
{
    const QPointer<QWidget> window = registry().take(type);
    if (!window)
        return;
    // Deleting the window would take the loaded windows it owns with it: they leave the
    // registry first, so it never holds a window that is about to go.
    QList<std::type_index> inside;
    for (auto it = registry().cbegin(); it != registry().cend(); ++it) {
        if (it.value() && livesInside(it.value().data(), window.data()))
            inside.append(it.key());
    }
    for (std::type_index owned : inside)
        unload(owned);
    report(window.data(), false);
    window->hide();
    window->deleteLater();
}

void Forms::unloadAll()
{
    const auto windows = registry();
    registry().clear();
    for (const QPointer<QWidget> &window : windows) {
        report(window.data(), false);
        delete window.data();
    }
    // Windows unloaded earlier may still wait for the event loop to delete them.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Forms::ObserverScope::ObserverScope(Observer newObserver)
    : m_override(observer(), std::move(newObserver))
{
}
