/*
 * Turns any exception into the program's "Run-time error" text and shows it in a critical message
 * box. run and show do this at once. showLater logs and queues the box on the event loop, and
 * GuardedApplication::notify uses it for exceptions that escape event delivery. Constructing
 * GuardedApplication also installs the Enter rule.
 */
#include "ErrorBoundary.h"

#include "DxoError.h"
#include "EnterKeyRule.h"
#include "MessageService.h"

#include <QDebug>

namespace ErrorBoundary {

QString describe(const DxoError &error)
{
    const qint32 number = error.number();
    QString code = QString::number(number);
    // Numbers outside 0 to 65535 also get their 32-bit hex form: -1 shows as "-1 (ffffffff)".
    if (number < 0 || number > 0xFFFF)
        code += QStringLiteral(" (%1)").arg(QString::number(static_cast<quint32>(number), 16));
    return QStringLiteral("Run-time error '%1':\r\n\r\n%2").arg(code, error.description());
}

QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DxoError &e) {
        return describe(e);
    } catch (const std::exception &e) {
        // Standard exceptions are reported as DatabaseError with what() decoded by the local 8-bit
        // codec. Any other thrown value becomes "Unknown error".
        return describe(DxoError(ErrorNumber::DatabaseError, QStringLiteral("DXO"), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return describe(DxoError(ErrorNumber::DatabaseError, QStringLiteral("DXO"), QStringLiteral("Unknown error")));
    }
}

namespace {
void showText(const QString &text, QWidget *owner)
{
    try {
        // showText runs for both show and showLater, so the box itself failing is also swallowed
        // there.
        MsgBox(text, MsgStyle::Critical, QStringLiteral("DXO"), owner);
    } catch (...) {
        // A failing message box must not take the program down either.
    }
}
}

void show(const std::exception_ptr &error, QWidget *owner)
{
    showText(describe(error), owner);
}

void showLater(const std::exception_ptr &error)
{
    const QString text = describe(error);
    // The text is logged before queuing, so it is recorded even if the box never appears.
    qCritical().noquote() << "An error escaped an event handler:" << text;
    // Without an application object there is no loop to queue on, and only the log remains.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [text] { showText(text, nullptr); }, Qt::QueuedConnection);
}

bool run(const std::function<void()> &work, QWidget *owner)
{
    try {
        work();
        return true;
    } catch (...) {
        show(std::current_exception(), owner);
        return false;
    }
}

}

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Every program of the system keeps the one rule for Enter in all its windows.
    EnterKeyRule::installOnApplication();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // Nothing thrown from any receiver's handler reaches the event loop. It is shown later and
        // the event counts as not handled.
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorBoundary::showLater(std::current_exception());
        return false;
    }
}
