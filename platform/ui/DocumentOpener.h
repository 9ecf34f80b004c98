#pragma once

#include <QScopedValueRollback>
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

    class Scope {
    public:
        explicit Scope(DocumentOpener *opener);

    private:
        QScopedValueRollback<DocumentOpener *> m_override;
    };
};

// The usual call: OpenDocument(ProgramFolder::filePath("Form.pdf")).
bool OpenDocument(const QString &path);
