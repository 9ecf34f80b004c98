/*
 * Builds a top-level window filled edge to edge by one HtmlView. showPage loads a page named
 * relative to the program folder and then brings the window to the front, so the same window can
 * be reused for each page.
 */
#include "frmReference.h"

#include "DesignScale.h"
#include "HtmlView.h"
#include "ProgramFolder.h"

#include <QVBoxLayout>

frmReference::frmReference(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReference"));
    setWindowTitle(QStringLiteral("Reference Data"));

    m_view = new HtmlView(this);
    m_view->setObjectName(QStringLiteral("wbReference"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(DesignScale::pixels(QSize(640, 560)));
}

void frmReference::Navigate2(const QString &pageName)
{
    // The bare page name is resolved through ProgramFolder::filePath before the view navigates.
    m_view->Navigate2(ProgramFolder::filePath(pageName));
}

void frmReference::showPage(const QString &pageName)
{
    // Navigates before show(), so a window shown again does not show its previous page first.
    Navigate2(pageName);
    show();
    raise();
    activateWindow();
}
