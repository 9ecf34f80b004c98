#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace ProgramFolder {

QString path()
{
    // Every query asks (for its connection string and caller token): the folder is made
    // again only when DXO_HOME changes, and the executable's folder once. DXO_HOME is read
    // without copying it; it is set before the program starts (a test sets it between its
    // cases, while no query runs).
    const char *home = std::getenv("DXO_HOME");
    if (home && *home) {
        thread_local QByteArray lastHome;
        thread_local QString lastPath;
        if (lastHome != home) {
            lastHome = home;
            lastPath = QDir::cleanPath(QString::fromLocal8Bit(lastHome));
        }
        return lastPath;
    }
    if (QCoreApplication::instance()) {
        static const QString executableFolder = QCoreApplication::applicationDirPath();
        return executableFolder;
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString filePath(const QString &fileName)
{
    return QDir(path()).filePath(fileName);
}

}
