/*
 * Shows an HtmlDocument in one QTextBrowser pane, or in a splitter with one pane per frame of a
 * frameset, and prints it. Navigate2 replaces the document and rebuilds the panes. A write to any
 * pane's document marks that pane dirty, and a zero-delay timer renders every dirty pane once per
 * turn of the event loop; refresh() does the same at once. Frame signals scroll a pane to its hash
 * and choose which pane a print takes. ExecWB builds a separate text document, from the focused
 * pane or from every pane in turn, and hands it to PrintSink with PagePrinter and the current page
 * setup.
 */
#include "HtmlView.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "PagePrinter.h"
#include "PageSetup.h"
#include "PrintSink.h"

#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Frame sizes of "30%,*" or "150,*" as relative weights for a splitter.
QList<int> frameWeights(const QString &sizes, int count)
{
    QList<int> weights;
    const QStringList parts = sizes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < count; ++i) {
        const QString part = i < parts.size() ? parts.at(i).trimmed() : QStringLiteral("*");
        bool ok = false;
        int weight = 0;
        // A percentage is scaled by ten. For two frames, "30%,*" gives 300 and 600, and "150,*"
        // gives 150 and 600. A "*", a missing part, zero or unreadable text gives 600.
        if (part.endsWith(QLatin1Char('%')))
            weight = part.chopped(1).toInt(&ok) * 10;
        else if (!part.endsWith(QLatin1Char('*')))
            weight = part.toInt(&ok);
        weights.append(ok && weight > 0 ? weight : 600);
    }
    return weights;
}

QUrl folderUrl(const HtmlDocument &document)
{
    if (document.filePath().isEmpty())
        return {};
    // The trailing slash makes relative picture paths resolve inside the page's folder rather than
    // in its parent.
    return QUrl::fromLocalFile(QFileInfo(document.filePath()).absolutePath() + QLatin1Char('/'));
}

}

HtmlView::HtmlView(QWidget *parent) : QWidget(parent), m_document(HtmlDocument::blank())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildPanes();
}

HtmlView::~HtmlView() = default;

void HtmlView::Navigate2(const QString &target)
{
    // Each navigation starts as not failed, with the whole page as the print target.
    m_failed = false;
    m_printPane = -1;
    if (target.trimmed().compare(QLatin1String(HtmlDocument::BlankUrl), Qt::CaseInsensitive) == 0) {
        m_document = HtmlDocument::blank();
    } else {
        // Local files only: an address with any other scheme is not fetched.
        const QUrl url(target.trimmed());
        const bool isFileUrl = url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
        const QString path = isFileUrl ? url.toLocalFile() : target.trimmed();
        // A drive-letter path such as C:\page.htm parses with a one-letter scheme; the
        // absolute-path test keeps it local.
        const bool local = isFileUrl || url.scheme().isEmpty() || QDir::isAbsolutePath(path);
        try {
            // Thrown as a read error, so a non-local address ends in the same not-found page as an
            // unreadable file.
            if (!local)
                throw DxoError(ErrorNumber::FileError, QStringLiteral("DXO"), target);
            m_document = HtmlDocument::fromFile(path);
        } catch (const DxoError &) {
            m_document = HtmlDocument::notFound(target);
            m_failed = true;
        }
    }
    // This flag alone enables the print command, so a not-found page leaves printing disabled.
    m_pageLoaded = !m_failed;
    buildPanes();
    refresh();
}

void HtmlView::buildPanes()
{
    // Deleting the container destroys the old browsers and drops every connection and pending
    // timer that used it as context. The pending flag must be cleared for that reason, or no later
    // write would schedule a refresh.
    delete m_container;
    m_panes.clear();
    m_refreshPending = false;

    if (m_document->isFrameset() && m_document->frameCount() > 0) {
        const QString rows = m_document->firstAttribute(QStringLiteral("frameset"), QStringLiteral("rows"));
        const QString cols = m_document->firstAttribute(QStringLiteral("frameset"), QStringLiteral("cols"));
        // A rows attribute stacks the frames top to bottom; otherwise they sit side by side.
        auto *splitter = new QSplitter(rows.isEmpty() ? Qt::Horizontal : Qt::Vertical, this);
        splitter->setChildrenCollapsible(false);
        m_container = splitter;
        for (int i = 0; i < m_document->frameCount(); ++i) {
            HtmlFrame *frame = m_document->frame(i);
            // Panes start dirty so the first refresh renders every one of them.
            m_panes.push_back(Pane{frame->Document(), frame, createBrowser(i), true});
            splitter->addWidget(m_panes.back().browser);
        }
        splitter->setSizes(frameWeights(rows.isEmpty() ? cols : rows, m_document->frameCount()));
    } else {
        m_container = new QWidget(this);
        auto *single = new QVBoxLayout(m_container);
        single->setContentsMargins(0, 0, 0, 0);
        // A plain page's pane has no frame, so hash scrolling and frame focus do not apply to it.
        m_panes.push_back(Pane{m_document, nullptr, createBrowser(0), true});
        single->addWidget(m_panes.back().browser);
    }
    layout()->addWidget(m_container);

    // Focus on the page itself resets the print target to the whole page.
    connect(m_document.get(), &HtmlDocument::focusRequested, m_container, [this] { m_printPane = -1; });
    for (size_t i = 0; i < m_panes.size(); ++i)
        watch(i);
}

QTextBrowser *HtmlView::createBrowser(int index)
{
    auto *browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HtmlPane_%1").arg(index));
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setUndoRedoEnabled(false);
    browser->setContextMenuPolicy(m_contextMenus ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &link) {
        // A link such as "#part" has an empty path and scrolls; "other.htm#part" is ignored.
        if (link.path().isEmpty() && link.hasFragment())
            browser->scrollToAnchor(link.fragment());
    });
    return browser;
}

void HtmlView::watch(size_t index)
{
    Pane &pane = m_panes[index];
    // The lambdas capture the index, not the pane. m_panes keeps its size until the next
    // buildPanes, which deletes m_container and with it these connections.
    connect(pane.document.get(), &HtmlDocument::changed, m_container, [this, index] {
        m_panes[index].dirty = true;
        scheduleRefresh();
    });
    if (!pane.frame)
        return;
    connect(pane.frame, &HtmlFrame::hashChanged, m_container, [this, index] {
        // A dirty pane scrolls once render has loaded its new content; scrolling now would use the
        // stale content.
        if (m_panes[index].dirty)
            scheduleRefresh();
        else
            scrollToHash(m_panes[index]);
    });
    connect(pane.frame, &HtmlFrame::focusRequested, m_container, [this, index] { m_printPane = int(index); });
}

void HtmlView::scheduleRefresh()
{
    // Coalesces writes: any number of changes in one turn give one refresh.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, m_container, [this] { refresh(); });
}

void HtmlView::refresh()
{
    m_refreshPending = false;
    for (Pane &pane : m_panes) {
        if (pane.dirty)
            render(pane);
    }
}

void HtmlView::render(Pane &pane)
{
    pane.dirty = false;
    // The base URL is set before setHtml so that relative pictures resolve as the HTML loads.
    pane.browser->document()->setBaseUrl(folderUrl(*pane.document));
    pane.browser->setHtml(pane.document->toHtml());
    scrollToHash(pane);
}

void HtmlView::scrollToHash(Pane &pane)
{
    if (pane.frame && !pane.frame->locationHash().isEmpty())
        pane.browser->scrollToAnchor(pane.frame->locationHash());
}

int HtmlView::paneCount()
{
    return int(m_panes.size());
}

QTextBrowser *HtmlView::pane(int index)
{
    // Pending writes are rendered first, so the caller sees the current content.
    refresh();
    if (index < 0 || index >= paneCount())
        throw Errors::subscriptOutOfRange(QStringLiteral("DXO"));
    return m_panes[size_t(index)].browser;
}

void HtmlView::setContextMenusEnabled(bool enabled)
{
    m_contextMenus = enabled;
    for (Pane &pane : m_panes)
        pane.browser->setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

int HtmlView::QueryStatusWB(int command)
{
    if (command != CommandPrint)
        return 0;
    // Gives 3 while a page is loaded and 1 otherwise.
    return StatusSupported | (m_pageLoaded ? StatusEnabled : 0);
}

std::unique_ptr<QTextDocument> HtmlView::printableDocument(QString &title, QString &url)
{
    refresh();
    auto printable = std::make_unique<QTextDocument>();
    // The print uses the screen panes' default font.
    printable->setDefaultFont(m_panes.front().browser->document()->defaultFont());
    // With no focused frame and a single pane, std::max turns -1 into pane 0.
    if (m_printPane >= 0 || m_panes.size() == 1) {
        const Pane &pane = m_panes[size_t(std::max(m_printPane, 0))];
        title = pane.document->title();
        url = pane.document->url();
        printable->setBaseUrl(folderUrl(*pane.document));
        printable->setHtml(pane.document->toHtml());
        return printable;
    }
    // The whole frameset: its frames one after the other.
    title = m_document->title();
    url = m_document->url();
    // Relative references in every frame resolve against the frameset's folder.
    printable->setBaseUrl(folderUrl(*m_document));
    QTextCursor cursor(printable.get());
    for (size_t i = 0; i < m_panes.size(); ++i) {
        // Each frame after the first starts a new block, so two frames never merge into one
        // paragraph.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertFragment(QTextDocumentFragment::fromHtml(m_panes[i].document->toHtml(), printable.get()));
    }
    return printable;
}

PrintOutcome HtmlView::ExecWB(int command, int option, QWidget *dialogOwner)
{
    if (command != CommandPrint)
        return PrintOutcome::failed(QStringLiteral("The command %1 is not supported.").arg(command));
    // Disabled after a failed navigation.
    if (!(QueryStatusWB(command) & StatusEnabled))
        return PrintOutcome::failed(QStringLiteral("The Print command is currently disabled."));
    QString title;
    QString url;
    const std::unique_ptr<QTextDocument> printable = printableDocument(title, url);
    const PageSetupValues setup = PageSetup::current();
    // Only option 2 skips the dialog; options 0 and 1 both show it.
    const PrintSink::Dialog dialog = option == OptionDontPrompt ? PrintSink::Dialog::Skip : PrintSink::Dialog::Show;
    return PrintSink::print(
        [&](QPrinter &printer) { return PagePrinter::print(printer, *printable, setup, title, url); }, dialog,
        dialogOwner ? dialogOwner : window(), title);
}
