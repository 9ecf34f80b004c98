#pragma once

#include "ScopedOverride.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// One application-wide instance per window class, created hidden on first use, as the
// windows expect of each other: Forms::get<frmAbout>() loads it, Forms::unload<frmAbout>()
// unloads it if it is loaded, and the next get() builds a fresh one.
//
// A window of another area is reached by the interface it serves: the program says once which
// class serves it (Forms::serve<IPrintWindow, hdnBrowserForm>()), and get, isLoaded and
// unload of the interface then mean that class's one instance, so a caller never names (nor
// links) the class. Asking for an interface nobody serves is an error.
class Forms {
public:
    template <typename Interface, typename Window>
    static void serve()
    {
        static_assert(std::is_base_of_v<QWidget, Window> && std::is_base_of_v<Interface, Window>,
                      "the serving class is a window that implements the interface");
        static_assert(!std::is_base_of_v<QWidget, Interface>, "a window class is reached as itself");
        serve(typeid(Interface), typeid(Window), [] () -> QWidget * { return new Window(); });
    }

    // The one instance of a window class, or of the class that serves an interface.
    template <typename T>
    static T *get()
    {
        if constexpr (std::is_base_of_v<QWidget, T>) {
            if (QWidget *existing = find(typeid(T)))
                return static_cast<T *>(existing);
            auto *window = new T();
            remember(typeid(T), window);
            return window;
        } else {
            return dynamic_cast<T *>(getServing(typeid(T)));
        }
    }

    template <typename T>
    static bool isLoaded()
    {
        return find(windowClass<T>()) != nullptr;
    }

    // The loaded window that is a `T`, its own class or an interface it implements
    // (Forms::loaded<IMainWindow>()), or nullptr. Never loads one. Two loaded windows that
    // are each a `T` (and neither of class `T`) are an error: the caller would get either.
    template <typename T>
    static T *loaded()
    {
        if (QWidget *exact = find(typeid(T)))
            return dynamic_cast<T *>(exact);
        QList<QWidget *> found;
        T *typed = nullptr;
        for (QWidget *window : loadedWindows()) {
            if (auto *one = dynamic_cast<T *>(window)) {
                typed = one;
                found.append(window);
            }
        }
        if (found.size() > 1)
            throwAmbiguous(typeid(T), found);
        return typed;
    }

    // The window behind an interface the registry handed out, as the widget class the caller
    // needs (the QDialog it shows modally); a window of another kind is an error.
    template <typename Widget, typename T>
    static Widget *window(T *served)
    {
        auto *widget = dynamic_cast<Widget *>(served);
        if (!widget)
            throwNotA(typeid(Widget), typeid(T));
        return widget;
    }

    // Every loaded window that is a `T` (its class or an interface it implements). Never loads one.
    template <typename T>
    static QList<T *> allLoaded()
    {
        QList<T *> found;
        for (QWidget *window : loadedWindows()) {
            if (auto *typed = dynamic_cast<T *>(window))
                found.append(typed);
        }
        return found;
    }

    // Takes the window out of the registry, hides it (which ends its exec()) and deletes it
    // once control is back in the event loop, so a window may unload itself from its own
    // handler or from inside its exec(). Loaded windows that live inside it (dialogs it owns)
    // are unloaded first. Never creates a window only to unload it.
    template <typename T>
    static void unload()
    {
        unload(windowClass<T>());
    }

    // Destroys every loaded window at once, and those unloaded before whose deletion is
    // still pending (program end, test tear-down).
    static void unloadAll();

    // Told of every window the registry creates (loaded true) and unloads (false), in order;
    // for tests. A scope installs one for its life and then puts back the one before.
    using Observer = std::function<void(QWidget *window, bool loaded)>;
    static Observer &observer();
    using ObserverScope = ScopedOverride<Observer, &observer>;

private:
    // The registry's key of `T`: the class itself, or the class that serves the interface.
    template <typename T>
    static std::type_index windowClass()
    {
        if constexpr (std::is_base_of_v<QWidget, T>)
            return typeid(T);
        else
            return servingClass(typeid(T));
    }

    static void serve(std::type_index served, std::type_index window, std::function<QWidget *()> create);
    static std::type_index servingClass(std::type_index served);
    static QWidget *getServing(std::type_index served);
    [[noreturn]] static void throwAmbiguous(const std::type_info &type, const QList<QWidget *> &windows);
    [[noreturn]] static void throwNotA(const std::type_info &widget, const std::type_info &served);
    static QWidget *find(std::type_index type);
    static QList<QWidget *> loadedWindows();
    static void remember(std::type_index type, QWidget *window);
    static void unload(std::type_index type);
};
