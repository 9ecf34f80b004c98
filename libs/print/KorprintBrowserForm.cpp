/*
 * Keeps the hidden print window as a single instance, created at first use and deleted by a Qt
 * post routine. It provides the steps its print jobs share: loading a template from the library's
 * folder, heading a data sheet, printing and looking up a drug's name.
 */
#include "KorprintBrowserForm.h"

#include "DrugPageData.h"
#include "KorprintError.h"
#include "LibraryFolder.h"
#include "PracticeInfo.h"
#include "SheetFiller.h"

#include <QCoreApplication>
#include <QPointer>

namespace korprint {

namespace {

QPointer<hdnBrowserForm> &theWindow()
{
    // A QPointer turns null when the widget is deleted, so instance() builds a new window and
    // loaded() reports nullptr.
    static QPointer<hdnBrowserForm> instance;
    return instance;
}

// The window goes with the QApplication, before the application takes its widgets down.
void unloadWindow()
{
    delete theWindow().data();
}

}

hdnBrowserForm *hdnBrowserForm::instance()
{
    if (!theWindow()) {
        // The post routine is registered once per process, even when the window is built again.
        static bool unloadRegistered = false;
        if (!unloadRegistered) {
            qAddPostRoutine(unloadWindow);
            unloadRegistered = true;
        }
        theWindow() = new hdnBrowserForm;
    }
    return theWindow();
}

hdnBrowserForm *hdnBrowserForm::loaded()
{
    return theWindow();
}

hdnBrowserForm::hdnBrowserForm()
    : m_pane(this, KorprintError::Source)
{
    setObjectName(QStringLiteral("hdnBrowserForm"));
    setWindowTitle(QStringLiteral("Hidden Browser Form"));
}

hdnBrowserForm::~hdnBrowserForm() = default;

HtmlDocument &hdnBrowserForm::loadTemplate(const QString &fileName)
{
    return m_pane.loadTemplate(LibraryFolder::filePath(fileName));
}

HtmlDocument &hdnBrowserForm::openDataSheet(const QString &fileName)
{
    HtmlDocument &document = loadTemplate(fileName);
    // The practice is read anew for each sheet.
    SheetFiller(document).fillHead(SheetFiller::DataSheetTitle, PracticeInfo::read());
    return document;
}

PrintOutcome hdnBrowserForm::PrintDocument(bool showPrintDialog)
{
    return m_pane.print(showPrintDialog ? PrintPageRoutine::DialogChoice::Show : PrintPageRoutine::DialogChoice::Skip);
}

QString hdnBrowserForm::GetGenericName(qint16 drugID)
{
    const std::optional<QString> name = DrugPageData::genericName(drugID);
    // An unknown ID throws before any template is loaded.
    if (!name)
        throw KorprintError::noSuchDrug(drugID);
    return *name;
}

}
