#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class DxoError;
class QWidget;

// No exception may cross the Qt event loop. Every handler of the system (slots, event
// filters, close events, timers) runs inside the boundary: an escaping error is shown in a
// message box with its number and text, and the program goes on.
namespace ErrorBoundary {

// Runs `work`; returns false when an error escaped it (and was shown).
bool run(const std::function<void()> &work, QWidget *owner = nullptr);

// "Run-time error '<number>':" and the description, as the program shows an unhandled error.
QString describe(const DxoError &error);
QString describe(const std::exception_ptr &error);
void show(const std::exception_ptr &error, QWidget *owner = nullptr);

// For an error that reached the event loop itself: logs it at once and shows its box from
// the event loop afterwards, never from inside the event delivery it escaped.
void showLater(const std::exception_ptr &error);

}

// connect() whose slot runs inside the error boundary.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, QObject *context, Slot slot)
{
    return QObject::connect(sender, signal, context, [slot = std::move(slot)](auto &&...args) {
        ErrorBoundary::run([&] { slot(std::forward<decltype(args)>(args)...); });
    });
}

// The last resort: an exception that escapes an event handler after all is logged and shown
// afterwards, not fatal. It also installs the program's rule for Enter (EnterKeyRule).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
