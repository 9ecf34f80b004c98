#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {
struct CountedWindow : QWidget {
    static inline int alive = 0;
    CountedWindow() { ++alive; }
    ~CountedWindow() override { --alive; }
};
struct OtherWindow : QWidget {};

// An interface a window may implement, for finding the window by it.
class Greeting {
public:
    virtual ~Greeting() = default;
    virtual QString greeting() const = 0;
};
struct GreetingWindow : QWidget, Greeting {
    QString greeting() const override { return QStringLiteral("hello"); }
};
struct OtherGreetingWindow : QWidget, Greeting {
    QString greeting() const override { return QStringLiteral("hi"); }
};

// An interface no window class is said to serve.
class Farewell {
public:
    virtual ~Farewell() = default;
};
struct FarewellWindow : QWidget, Farewell {};

// The description of the DxoError `action` raises, or "" when it raises none.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DxoError &error) {
        return error.description();
    }
    return QString();
}

void deletePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Forms, OneHiddenInstancePerClassUntilUnloaded)
{
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    Forms::unload<CountedWindow>(); // nothing loaded: nothing created
    EXPECT_EQ(CountedWindow::alive, 0);

    CountedWindow *first = Forms::get<CountedWindow>();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(Forms::get<CountedWindow>(), first);
    EXPECT_NE(static_cast<QWidget *>(Forms::get<OtherWindow>()), static_cast<QWidget *>(first));

    first->show();
    Forms::unload<CountedWindow>();
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    EXPECT_FALSE(first->isVisible()); // hidden at once, deleted once the event loop runs
    deletePending();
    EXPECT_EQ(CountedWindow::alive, 0);
    EXPECT_TRUE(Forms::isLoaded<OtherWindow>());

    // A window destroyed elsewhere is simply no longer loaded.
    delete Forms::get<CountedWindow>();
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    Forms::unloadAll();
    EXPECT_FALSE(Forms::isLoaded<OtherWindow>());
}

TEST(Forms, LoadedFindsAWindowByItsClassOrAnInterfaceWithoutLoadingOne)
{
    EXPECT_EQ(Forms::loaded<Greeting>(), nullptr);
    EXPECT_EQ(Forms::loaded<GreetingWindow>(), nullptr);
    EXPECT_FALSE(Forms::isLoaded<GreetingWindow>());

    Forms::get<OtherWindow>();
    GreetingWindow *window = Forms::get<GreetingWindow>();
    EXPECT_EQ(Forms::loaded<GreetingWindow>(), window);
    ASSERT_EQ(Forms::loaded<Greeting>(), static_cast<Greeting *>(window));
    EXPECT_EQ(Forms::loaded<Greeting>()->greeting(), QStringLiteral("hello"));

    // All of them: every loaded window of the interface, and no other.
    Forms::get<OtherGreetingWindow>();
    QStringList greetings;
    for (const Greeting *loaded : Forms::allLoaded<Greeting>())
        greetings << loaded->greeting();
    greetings.sort();
    EXPECT_EQ(greetings, (QStringList{"hello", "hi"}));
    Forms::unload<GreetingWindow>();
    EXPECT_EQ(Forms::allLoaded<Greeting>().size(), 1);
    Forms::unloadAll();
    EXPECT_EQ(Forms::loaded<Greeting>(), nullptr);
    EXPECT_TRUE(Forms::allLoaded<Greeting>().isEmpty());
}

TEST(Forms, AnInterfaceMeansTheOneInstanceOfTheClassThatServesIt)
{
    Forms::serve<Greeting, GreetingWindow>();
    EXPECT_FALSE(Forms::isLoaded<Greeting>());
    Greeting *greeting = Forms::get<Greeting>();
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->greeting(), QStringLiteral("hello"));
    EXPECT_TRUE(Forms::isLoaded<GreetingWindow>());
    EXPECT_EQ(static_cast<Greeting *>(Forms::get<GreetingWindow>()), greeting);
    EXPECT_EQ(Forms::get<Greeting>(), greeting);
    EXPECT_FALSE(Forms::window<QWidget>(greeting)->isVisible()); // loaded hidden, as by its class

    // Unloading by the interface unloads the class's instance, and the other way round.
    Forms::unload<Greeting>();
    EXPECT_FALSE(Forms::isLoaded<GreetingWindow>());
    Forms::get<GreetingWindow>();
    EXPECT_TRUE(Forms::isLoaded<Greeting>());
    Forms::unload<GreetingWindow>();
    EXPECT_FALSE(Forms::isLoaded<Greeting>());
    EXPECT_EQ(Forms::loaded<Greeting>(), nullptr);
    deletePending();

    // The program may say again which class serves it; the registry then loads that one.
    Forms::serve<Greeting, OtherGreetingWindow>();
    EXPECT_EQ(Forms::get<Greeting>()->greeting(), QStringLiteral("hi"));
    EXPECT_FALSE(Forms::isLoaded<GreetingWindow>());
    Forms::unloadAll();
}

TEST(Forms, AnInterfaceNobodyServesIsAnErrorAndLoadsNothing)
{
    Forms::get<FarewellWindow>(); // loaded by its class, still served by no one
    int loads = 0;
    Forms::ObserverScope observer([&](QWidget *, bool loaded) { loads += loaded; });
    const std::pair<const char *, std::function<void()>> asks[] = {
        {"get", [] { Forms::get<Farewell>(); }},
        {"isLoaded", [] { Forms::isLoaded<Farewell>(); }},
        {"unload", [] { Forms::unload<Farewell>(); }},
    };
    for (const auto &[name, ask] : asks) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf(ask), QStringLiteral("No window serves (anonymous namespace)::Farewell."));
    }
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Forms::isLoaded<FarewellWindow>());
    // Finding a loaded window by what it implements needs no one to serve it.
    EXPECT_NE(Forms::loaded<Farewell>(), nullptr);
    Forms::unloadAll();
}

TEST(Forms, TwoLoadedWindowsOfOneInterfaceAreNoAnswerToLoaded)
{
    Forms::get<GreetingWindow>();
    Forms::get<OtherGreetingWindow>();
    EXPECT_EQ(errorOf([] { Forms::loaded<Greeting>(); }),
              QStringLiteral("More than one loaded window is (anonymous namespace)::Greeting: "
                             "(anonymous namespace)::GreetingWindow, (anonymous namespace)::OtherGreetingWindow."));
    // A window of the class asked for is the answer, whatever else is loaded.
    EXPECT_NE(Forms::loaded<GreetingWindow>(), nullptr);
    Forms::unload<OtherGreetingWindow>();
    ASSERT_NE(Forms::loaded<Greeting>(), nullptr);
    EXPECT_EQ(Forms::loaded<Greeting>()->greeting(), QStringLiteral("hello"));
    Forms::unloadAll();
}

TEST(Forms, AServedWindowOfAnotherKindThanTheCallerNeedsIsAnError)
{
    Forms::serve<Greeting, GreetingWindow>();
    Greeting *greeting = Forms::get<Greeting>();
    EXPECT_EQ(Forms::window<QWidget>(greeting), static_cast<QWidget *>(Forms::get<GreetingWindow>()));
    EXPECT_EQ(errorOf([greeting] { Forms::window<QDialog>(greeting); }),
              QStringLiteral("The window that serves (anonymous namespace)::Greeting is no QDialog."));
    Forms::unloadAll();
}

TEST(Forms, UnloadingAWindowUnloadsTheLoadedWindowsItOwnsFirst)
{
    QList<std::pair<QWidget *, bool>> reports;
    Forms::ObserverScope observer([&](QWidget *window, bool loaded) { reports.append({window, loaded}); });
    QWidget *owner = Forms::get<OtherWindow>();
    QPointer<CountedWindow> owned = Forms::get<CountedWindow>();
    owned->setParent(owner, Qt::Dialog); // as a window shown modally over its owner
    Forms::unload<OtherWindow>();
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    const QList<std::pair<QWidget *, bool>> expected = {
        {owner, true}, {owned.data(), true}, {owned.data(), false}, {owner, false}};
    EXPECT_EQ(reports, expected);
    deletePending();
    EXPECT_TRUE(owned.isNull());
}

TEST(Forms, ObserverScopesPutBackTheObserverTheyReplaced)
{
    int outer = 0, inner = 0;
    Forms::ObserverScope outerScope([&](QWidget *, bool) { ++outer; });
    {
        Forms::ObserverScope innerScope([&](QWidget *, bool) { ++inner; });
        Forms::get<OtherWindow>();
    }
    Forms::unload<OtherWindow>();
    deletePending();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

// A dialog that unloads itself from its own button and goes on using itself afterwards, as
// a window's handler does after it asked to go.
class SelfUnloadingDialog : public QDialog {
public:
    static inline int made = 0;
    const int serial = ++made;
    QPushButton *button = new QPushButton(QStringLiteral("Done"), this);
    QString note;

    SelfUnloadingDialog()
    {
        connectGuarded(button, &QPushButton::clicked, this, [this](bool) {
            Forms::unload<SelfUnloadingDialog>();
            note = QStringLiteral("unloaded by window %1").arg(serial);
            button->setText(note);
            setWindowTitle(note);
        });
    }
};

TEST(Forms, AWindowMayUnloadItselfFromItsOwnButtonAndGetThenGivesAFreshOne)
{
    SelfUnloadingDialog *window = Forms::get<SelfUnloadingDialog>();
    const int serial = window->serial;
    QPointer<SelfUnloadingDialog> guard = window;
    window->show();
    QTest::mouseClick(window->button, Qt::LeftButton);
    ASSERT_FALSE(guard.isNull()); // not deleted under its own handler
    EXPECT_EQ(window->note, QStringLiteral("unloaded by window %1").arg(serial));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Forms::isLoaded<SelfUnloadingDialog>());

    deletePending();
    EXPECT_TRUE(guard.isNull());
    SelfUnloadingDialog *fresh = Forms::get<SelfUnloadingDialog>();
    EXPECT_NE(fresh->serial, serial);
    EXPECT_TRUE(fresh->note.isEmpty());
    Forms::unloadAll();
}

TEST(Forms, AWindowMayUnloadItselfInsideItsExecAndGetThenGivesAFreshOne)
{
    SelfUnloadingDialog *window = Forms::get<SelfUnloadingDialog>();
    const int serial = window->serial;
    QPointer<SelfUnloadingDialog> guard = window;
    bool clicked = false;
    QTimer::singleShot(0, window, [&] {
        clicked = true;
        QTest::mouseClick(window->button, Qt::LeftButton);
    });
    // The caller's handler: exec() ends when the window unloads itself, and the caller goes
    // on without touching the window again.
    ErrorBoundary::run([&] { window->exec(); });
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(Forms::isLoaded<SelfUnloadingDialog>());

    deletePending();
    EXPECT_TRUE(guard.isNull());
    SelfUnloadingDialog *fresh = Forms::get<SelfUnloadingDialog>();
    EXPECT_NE(fresh->serial, serial);

    // A fresh one runs its exec() and unloads itself again just the same.
    guard = fresh;
    QTimer::singleShot(0, fresh, [fresh] { fresh->button->click(); });
    fresh->exec();
    deletePending();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(Forms::isLoaded<SelfUnloadingDialog>());
}
}
