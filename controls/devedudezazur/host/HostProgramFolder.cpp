/*
 * Finds the folder of the loaded binary that holds ctrlMain's meta-object through dladdr. When
 * DXO_HOME is unset or empty, it points DXO_HOME there, then returns whatever DXO_HOME holds.
 */
#include "HostProgramFolder.h"

#include "ctrlMain.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace HostProgramFolder {

QString controlLibraryFolder()
{
    Dl_info info{};
    // Either failure gives an empty path, which leaves DXO_HOME untouched.
    if (dladdr(static_cast<const void *>(&ctrlMain::staticMetaObject), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

QString useControlLibraryFolder()
{
    if (qEnvironmentVariableIsEmpty("DXO_HOME")) {
        const QString folder = controlLibraryFolder();
        if (!folder.isEmpty())
            qputenv("DXO_HOME", QFile::encodeName(folder));
    }
    return qEnvironmentVariable("DXO_HOME");
}

}
