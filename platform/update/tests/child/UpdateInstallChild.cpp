// A child process for the update tests: installs the drug database at argv[2] from the update
// source at argv[1], as the program would, until it ends or a test kills it part-way. Its
// program and settings folders come from the environment the test hands down.

#include "UpdateService.h"

#include <QCoreApplication>
#include <QNetworkProxy>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 64;
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    UpdateServiceOptions options;
    options.sourceAddress = QString::fromLocal8Bit(argv[1]);
    UpdateService service(options);
    const qint16 handle = service.BeginDoDataUpdate(QString::fromLocal8Bit(argv[2]));
    while (!service.IsAsyncCallComplete(handle))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<int>(service.EndDoDataUpdate(handle));
}
