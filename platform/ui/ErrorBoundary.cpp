#include "ErrorBoundary.h"

#include "DxoError.h"
#include "MessageService.h"

namespace ErrorBoundary {

QString describe(const DxoError &error)
{
    const qint32 number = error.number();
    QString code = QString::number(number);
    if (number < 0 || number > 0xFFFF)
        code += QStringLiteral(" (%1)").arg(QString::number(static_cast<quint32>(number), 16));
    return QStringLiteral("Run-time error '%1':\r\n\r\n%2").arg(code, error.description());
}

void show(const std::exception_ptr &error, QWidget *owner)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const DxoError &e) {
        text = describe(e);
    } catch (const std::exception &e) {
        text = describe(DxoError(ErrorNumber::DatabaseError, QStringLiteral("DXO"), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        text = describe(DxoError(ErrorNumber::DatabaseError, QStringLiteral("DXO"), QStringLiteral("Unknown error")));
    }
    try {
        MsgBox(text, MsgStyle::Critical, QStringLiteral("DXO"), owner);
    } catch (...) {
        // A failing message box must not take the program down either.
    }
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
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    ErrorBoundary::run([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
