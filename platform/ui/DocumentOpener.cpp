/*
 * Dispatches document opening to an installed opener when one is set, otherwise to one that hands
 * the file's local URL to QDesktopServices.
 */
#include "DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopDocumentOpener : public DocumentOpener {
public:
    bool openDocument(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

}

DocumentOpener *&DocumentOpener::installed()
{
    // A function-local static, returned by reference, so Scope can set it and put back the
    // previous value.
    static DocumentOpener *opener = nullptr;
    return opener;
}

DocumentOpener &DocumentOpener::current()
{
    static DesktopDocumentOpener desktop;
    DocumentOpener *opener = installed();
    // The desktop opener is built on first use and serves whenever nothing is installed.
    return opener ? *opener : desktop;
}

bool OpenDocument(const QString &path)
{
    return DocumentOpener::current().openDocument(path);
}
