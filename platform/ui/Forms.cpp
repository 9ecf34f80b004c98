/*
 * Keeps two process-wide tables: served interfaces mapped to their window class and factory, and
 * window classes mapped to a guarded pointer to the one loaded instance. Lookups go through find,
 * which drops entries whose window was destroyed elsewhere, and a miss in get or getServing
 * creates the window and remembers it. unload removes a window, recursively unloads the loaded
 * windows inside it and defers the deletion. The observer hears each load and unload.
 */
#include "Forms.h"

#include "DxoError.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {
// The class that serves an interface, and how to make one.
struct Serving {
    // The window class used as the registry key for the interface.
    std::type_index window;
    std::function<QWidget *()> create;
};

std::unordered_map<std::type_index, Serving> &servings()
{
    static std::unordered_map<std::type_index, Serving> table;
    return table;
}

// The C++ name of a type, for the errors that name it.
QString typeName(const char *mangled)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, released with free. A nonzero status falls back to
    // the mangled name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

const QString Source = QStringLiteral("Forms");

QHash<std::type_index, QPointer<QWidget>> &registry()
{
    static QHash<std::type_index, QPointer<QWidget>> windows;
    return windows;
}

void report(QWidget *window, bool isLoaded)
{
    if (window && Forms::observer())
        Forms::observer()(window, isLoaded);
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

void Forms::serve(std::type_index served, std::type_index window, std::function<QWidget *()> create)
{
    // Serving an interface again replaces the earlier class and factory.
    servings().insert_or_assign(served, Serving{window, std::move(create)});
}

std::type_index Forms::servingClass(std::type_index served)
{
    const auto it = servings().find(served);
    if (it == servings().end())
        throw DxoError(ErrorNumber::ObjectRequired, Source,
                       QStringLiteral("No window serves %1.").arg(typeName(served.name())));
    return it->second.window;
}

QWidget *Forms::getServing(std::type_index served)
{
    const std::type_index type = servingClass(served);
    // The registry key is the class itself, so an instance loaded through get<Window>() is reused
    // here too.
    if (QWidget *existing = find(type))
        return existing;
    // servingClass has already thrown for an unserved interface, so at() finds the entry.
    QWidget *window = servings().at(served).create();
    remember(type, window);
    return window;
}

void Forms::throwAmbiguous(const std::type_info &type, const QList<QWidget *> &windows)
{
    QStringList classes;
    // typeid on the dereferenced polymorphic widget names its dynamic class, not QWidget.
    for (const QWidget *window : windows)
        classes << typeName(typeid(*window).name());
    // Sorted so the message does not depend on the hash order.
    classes.sort();
    throw DxoError(ErrorNumber::ObjectRequired, Source,
                   QStringLiteral("More than one loaded window is %1: %2.")
                       .arg(typeName(type.name()), classes.join(QStringLiteral(", "))));
}

void Forms::throwNotA(const std::type_info &widget, const std::type_info &served)
{
    throw DxoError(ErrorNumber::TypeMismatch, Source,
                   QStringLiteral("The window that serves %1 is no %2.").arg(typeName(served.name()), typeName(widget.name())));
}

QWidget *Forms::find(std::type_index type)
{
    auto it = registry().find(type);
    if (it == registry().end())
        return nullptr;
    // QPointer becomes null when the widget is deleted, and the stale entry is erased on this
    // lookup.
    if (it.value().isNull()) { // destroyed elsewhere
        registry().erase(it);
        return nullptr;
    }
    return it.value().data();
}

QList<QWidget *> Forms::loadedWindows()
{
    QList<QWidget *> windows;
    // Stale entries are skipped here without being erased.
    for (const QPointer<QWidget> &window : std::as_const(registry())) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void Forms::remember(std::type_index type, QWidget *window)
{
    // insert replaces any earlier entry for the class. The observer is told only after the window
    // is registered.
    registry().insert(type, window);
    report(window, true);
}

void Forms::unload(std::type_index type)
{
    // take removes the entry first, so the recursive unloads below never see this window.
    const QPointer<QWidget> window = registry().take(type);
    if (!window)
        return;
    // Deleting the window would take the loaded windows it owns with it: they leave the
    // registry first, so it never holds a window that is about to go.
    QList<std::type_index> inside;
    // Keys are collected before unloading, because each unload changes the registry being
    // iterated.
    for (auto it = registry().cbegin(); it != registry().cend(); ++it) {
        if (it.value() && livesInside(it.value().data(), window.data()))
            inside.append(it.key());
    }
    for (std::type_index owned : inside)
        unload(owned);
    report(window.data(), false);
    window->hide();
    // The deletion is deferred, so a handler running on this window's stack returns before the
    // object goes.
    window->deleteLater();
}

void Forms::unloadAll()
{
    // The copy lets the registry be empty before any delete. A window already deleted as a child
    // of an earlier one is null by then; report ignores null, and delete of null does nothing.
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

Forms::Observer &Forms::observer()
{
    // Empty by default, which report checks before calling.
    static Observer instance;
    return instance;
}
