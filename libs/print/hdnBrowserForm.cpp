/*
 * Keeps one hidden window per process, made on first use and deleted through a Qt post routine,
 * holding an HtmlView. The print jobs load a template from the library folder into that view, fill
 * named elements of its document and hand the view to PrintPageRoutine. loadTemplate must come
 * before the fills, and the jobs call GetGenericName before loading, so an unknown drug stops a
 * job before the page changes.
 */
#include "hdnBrowserForm.h"

#include "BrowserCustomizer.h"
#include "CustomizeBrowserPane.h"
#include "DrugPageData.h"
#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "KorprintError.h"
#include "LibraryFolder.h"
#include "PageFragments.h"
#include "PracticeInfo.h"
#include "PrintPageRoutine.h"

#include <QCoreApplication>
#include <QPointer>

namespace korprint {

namespace {

QPointer<hdnBrowserForm> &theWindow()
{
    // A QPointer turns null when the window is deleted, so instance() then builds a new one.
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
        // The post routine is registered at most once per process, even when the window is rebuilt
        // several times.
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
{
    setObjectName(QStringLiteral("hdnBrowserForm"));
    setWindowTitle(QStringLiteral("Hidden Browser Form"));
    m_view = new HtmlView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser3"));
    Load();
}

hdnBrowserForm::~hdnBrowserForm() = default;

void hdnBrowserForm::Load()
{
    m_view->setVisible(true);
    m_view->Navigate2(QString::fromLatin1(HtmlDocument::BlankUrl));
    m_customizer = CustomizeBrowserPane(m_view);
}

void hdnBrowserForm::loadTemplate(const QString &fileName)
{
    const QString path = LibraryFolder::filePath(fileName);
    m_view->Navigate2(path);
    if (m_view->navigationFailed())
        throw DxoError(ErrorNumber::FileError, KorprintError::Source,
                       QStringLiteral("The print template %1 cannot be read.").arg(path));
}

void hdnBrowserForm::SetDocHeader(const QString &title)
{
    m_view->Document()->setInnerHtml(QStringLiteral("DocHeader"), PageFragments::docHeader(title));
}

void hdnBrowserForm::FillPracticeInfo()
{
    m_view->Document()->setInnerHtml(QStringLiteral("PracticeInfo"), PageFragments::practiceInfo(PracticeInfo::read()));
}

PrintOutcome hdnBrowserForm::PrintDocument(bool showPrintDialog)
{
    // Set before run, so that if the routine throws, m_lastOutcome reads failed instead of keeping
    // the previous call's outcome.
    m_lastOutcome = PrintOutcome::failed(QString()); // also when the routine raises an error
    m_lastOutcome = PrintPageRoutine::run(
        *m_view, showPrintDialog ? PrintPageRoutine::DialogChoice::Show : PrintPageRoutine::DialogChoice::Skip,
        KorprintError::Source);
    return m_lastOutcome;
}

QString hdnBrowserForm::GetGenericName(qint16 drugID)
{
    const std::optional<QString> name = DrugPageData::genericName(drugID);
    if (!name)
        throw KorprintError::noSuchDrug(drugID);
    return *name;
}

}
