/*
 * Owns the print window's HtmlView. Construction loads it blank with a customizer, templates are
 * navigated into it, and print hands it to PrintPageRoutine and keeps the outcome.
 */
#include "PrintPane.h"

#include "BrowserCustomizer.h"
#include "CustomizeBrowserPane.h"
#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"

PrintPane::PrintPane(QWidget *window, const QString &source)
    : m_view(new HtmlView(window))
    , m_source(source)
{
    m_view->setObjectName(QStringLiteral("WebBrowser3"));
    load();
}

PrintPane::~PrintPane() = default;

void PrintPane::load()
{
    m_view->setVisible(true);
    m_view->Navigate2(QString::fromLatin1(HtmlDocument::BlankUrl));
    // Assigning destroys any earlier customizer, so each load starts with a fresh one.
    m_customizer = CustomizeBrowserPane(m_view);
}

HtmlDocument &PrintPane::loadTemplate(const QString &path)
{
    m_view->Navigate2(path);
    // Checked right after navigating, so the error names the path that just failed.
    if (m_view->navigationFailed())
        throw DxoError(ErrorNumber::FileError, m_source,
                       QStringLiteral("The print template %1 cannot be read.").arg(path));
    return *m_view->Document();
}

PrintOutcome PrintPane::print(PrintPageRoutine::DialogChoice choice, QWidget *owner)
{
    // If run throws, the next assignment never happens, so lastOutcome reads Failed with an empty
    // description instead of an older print's outcome.
    m_lastOutcome = PrintOutcome::failed(QString()); // also when the routine raises an error
    m_lastOutcome = PrintPageRoutine::run(*m_view, choice, m_source, owner);
    return m_lastOutcome;
}
