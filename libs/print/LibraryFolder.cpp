#include "LibraryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace korprint {

namespace {
// Any object of the library tells the loader which file it came from.
const char anchor = 0;
}

QString LibraryFolder::path()
{
    Dl_info info{};
    if (dladdr(static_cast<const void *>(&anchor), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

QString LibraryFolder::filePath(const QString &fileName)
{
    return QDir(path()).filePath(fileName);
}

}
