#pragma once

#include "ScopedOverride.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <typeindex>

// One application-wide instance per window class, created hidden on first use, as the
// windows expect of each other: Forms::get<frmAbout>() loads it, Forms::unload<frmAbout>()
// destroys it if it is loaded, and the next get() builds a fresh one.
class Forms {
public:
    template <typename Window>
    static Window *get()
    {
        if (QWidget *existing = find(typeid(Window)))
            return static_cast<Window *>(existing);
        auto *window = new Window();
        remember(typeid(Window), window);
        return window;
    }

    template <typename Window>
    static bool isLoaded()
    {
        return find(typeid(Window)) != nullptr;
    }

    // Never creates a window only to destroy it.
    template <typename Window>
    static void unload()
    {
        destroy(typeid(Window));
    }

    // Destroys every loaded window (program end, test tear-down).
    static void unloadAll();

    // The loaded window whose class is named `className` ("QELInterfaceMain"), or nullptr:
    // for a window that reaches one of a module it cannot link against (a later subsystem
    // reading the main window's controls). Never loads one.
    static QWidget *loadedByName(const QString &className);

    // Told of every window the registry creates (loaded true) and destroys (false), in order;
    // for tests. A scope installs one for its life and then puts back the one before.
    using Observer = std::function<void(QWidget *window, bool loaded)>;
    class ObserverScope {
    public:
        explicit ObserverScope(Observer observer);

    private:
        ScopedOverride<Observer> m_override;
    };

private:
    static QWidget *find(std::type_index type);
    static void remember(std::type_index type, QWidget *window);
    static void destroy(std::type_index type);
};
