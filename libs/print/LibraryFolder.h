#pragma once

#include <QString>

namespace korprint {

// The folder of the KORPRINT library file, where its templates lie (not the calling program's
// folder); "" when the loader cannot tell.
class LibraryFolder {
public:
    static QString path();
    static QString filePath(const QString &fileName);
};

}
