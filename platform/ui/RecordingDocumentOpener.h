#pragma once

#include "DocumentOpener.h"

#include <QStringList>

// For tests: records the paths it is asked to open and answers `opens`; installs itself while
// it lives.
class RecordingDocumentOpener : public DocumentOpener {
public:
    RecordingDocumentOpener() : m_installed(this) {}

    bool openDocument(const QString &path) override
    {
        paths.append(path);
        return opens;
    }

    QStringList paths;
    bool opens = true;

private:
    Scope m_installed;
};
