#pragma once

#include <QScopedValueRollback>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <typeindex>

// One application-wide instance per window class, created hidden on first use, as the
// windows expect of each other: Forms::get<frmAbout>() loads it, Forms::unload<frmAbout>()
// unloads it if it is loaded, and the next get() builds a fresh one.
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

    // The loaded window that is a `T`, its own class or an interface it implements
    // (Forms::loaded<IMainWindow>()), or nullptr. Never loads one.
    template <typename T>
    static T *loaded()
    {
        if (QWidget *exact = find(typeid(T)))
            return dynamic_cast<T *>(exact);
        for (QWidget *window : loadedWindows()) {
            if (auto *typed = dynamic_cast<T *>(window))
                return typed;
        }
        return nullptr;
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
    template <typename Window>
    static void unload()
    {
        unload(typeid(Window));
    }

    // Destroys every loaded window at once, and those unloaded before whose deletion is
    // still pending (program end, test tear-down).
    static void unloadAll();

    // Told of every window the registry creates (loaded true) and unloads (false), in order;
    // for tests. A scope installs one for its life and then puts back the one before.
    using Observer = std::function<void(QWidget *window, bool loaded)>;
    class ObserverScope {
    public:
        explicit ObserverScope(Observer observer);

    private:
        QScopedValueRollback<Observer> m_override;
    };

private:
    static QWidget *find(std::type_index type);
    static QList<QWidget *> loadedWindows();
    static void remember(std::type_index type, QWidget *window);
    static void unload(std::type_index type);
};
