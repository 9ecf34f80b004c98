#pragma once

#include "ScopedOverride.h"

#include <QString>

// Opens a local document in the application the desktop registers for its type (a PDF in the
// PDF viewer). The desktop's opener is the default; tests install a recording one for the life
// of a scope, so no application starts.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    // True when the desktop took the document; false when nothing could open it.
    virtual bool openDocument(const QString &path) = 0;

    static DocumentOpener &current();

    // The installed opener (not owned), or nullptr for the desktop's.
    static DocumentOpener *&installed();
    using Scope = ScopedOverride<DocumentOpener *, &installed>;
};

// The usual call: OpenDocument(ProgramFolder::filePath("Form.pdf")).
bool OpenDocument(const QString &path);
