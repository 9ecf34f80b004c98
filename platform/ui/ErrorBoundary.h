#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class DxoError;
class QWidget;

// No exception may cross the Qt event loop. Every slot that calls a library or another window
// runs inside the boundary: an escaping error is shown in a message box with its number and
// text, and the program goes on.
namespace ErrorBoundary {

// Runs `work`; returns false when an error escaped it (and was shown).
bool run(const std::function<void()> &work, QWidget *owner = nullptr);

// "Run-time error '<number>':" and the description, as the program shows an unhandled error.
QString describe(const DxoError &error);
void show(const std::exception_ptr &error, QWidget *owner = nullptr);

}

// connect() whose slot runs inside the error boundary.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, QObject *context, Slot slot)
{
    return QObject::connect(sender, signal, context, [slot = std::move(slot)](auto &&...args) {
        ErrorBoundary::run([&] { slot(std::forward<decltype(args)>(args)...); });
    });
}

// The last line of defence: an exception that escapes any event handler is shown, not fatal.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
