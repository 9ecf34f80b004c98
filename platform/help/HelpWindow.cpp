/*
 * Builds the help window of one book and window type: a row of Back, Forward and Home buttons
 * above a splitter that holds the Contents and Index tabs beside a QTextBrowser page. Every page
 * name passes through showTopic, which turns it into a file with the manifest's pageFile and loads
 * it as a local URL. The browser then reports the new source, and the contents tree selects the
 * matching entry. The browser opens no links on its own; followLink loads only targets that
 * pageFile accepts. Contents and index items keep their page name under PageRole, so clicks,
 * Return and Display all hand that string to showTopic.
 */
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item data role that holds the page name; an empty value marks a contents book that only
// groups entries.
constexpr int PageRole = Qt::UserRole;
}

HelpWindow::HelpWindow(HelpManifest book, HelpWindowType type, QWidget *parent)
    : QWidget(parent, Qt::Window), m_book(std::move(book)), m_type(std::move(type))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // The window type's own title is used; the book's title is the fallback when the type has
    // none.
    setWindowTitle(m_type.title.isEmpty() ? m_book.title() : m_type.title);
    // Help must not keep the program running once its last window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(m_type.size);

    m_back = new QPushButton(tr("Back"));
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(tr("Forward"));
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    auto *home = new QPushButton(tr("Home"));
    home->setObjectName(QStringLiteral("cmdHome"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(home);
    buttons->addStretch();

    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("tvContents"));
    m_contents->setHeaderHidden(true);
    buildContents(nullptr, m_book.contents());
    m_contents->expandAll();

    m_keyword = new QLineEdit;
    m_keyword->setObjectName(QStringLiteral("txtKeyword"));
    m_keyword->setPlaceholderText(tr("Type in the keyword to find"));
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("lstIndex"));
    for (const HelpIndexEntry &entry : m_book.index()) {
        auto *item = new QListWidgetItem(entry.keyword, m_index);
        item->setData(PageRole, entry.page);
    }
    auto *display = new QPushButton(tr("Display"));
    display->setObjectName(QStringLiteral("cmdDisplay"));
    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(m_keyword);
    indexLayout->addWidget(m_index);
    indexLayout->addWidget(display, 0, Qt::AlignRight);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabNavigation"));
    m_tabs->addTab(m_contents, tr("Contents"));
    m_tabs->addTab(indexPage, tr("Index"));

    m_page = new QTextBrowser;
    m_page->setObjectName(QStringLiteral("HelpPage"));
    // With both kinds of link opening turned off, every click arrives at anchorClicked and so at
    // followLink, which alone decides whether to navigate.
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);
    // Relative resource names inside pages, such as images, are resolved against the pages folder.
    m_page->setSearchPaths({m_book.pagesFolder()});

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    // The tabs get a third of the type's width and the page two thirds; for example, a width of
    // 960 gives 320 and 640.
    splitter->setSizes({m_type.size.width() / 3, m_type.size.width() * 2 / 3});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    // The history starts empty, so both buttons start disabled; from then on the backwardAvailable
    // and forwardAvailable signals switch them.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_back, &QPushButton::clicked, m_page, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_page, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { showTopic(QString()); });
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // Every navigation, including Back, Forward and followed links, reports its URL here, so the
    // contents selection follows the page shown.
    connect(m_page, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) { selectInContents(url.toLocalFile()); });
    // Entries with an empty page are group-only books, so activating them opens nothing.
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString page = item->data(0, PageRole).toString();
        if (!page.isEmpty())
            showTopic(page);
    });
    // A single click opens the page as well, not only an activation.
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const QString page = item->data(0, PageRole).toString();
        if (!page.isEmpty())
            showTopic(page);
    });
    // textEdited is not emitted for setText, so showIndex calls typeAhead itself after filling the
    // field.
    connect(m_keyword, &QLineEdit::textEdited, this, &HelpWindow::typeAhead);
    connect(m_keyword, &QLineEdit::returnPressed, this, &HelpWindow::openSelectedKeyword);
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::openSelectedKeyword);
    connect(display, &QPushButton::clicked, this, &HelpWindow::openSelectedKeyword);
}

// Fills the tree depth-first and in manifest order; a null parent puts the items at the top level
// of the tree.
void HelpWindow::buildContents(QTreeWidgetItem *parent, const QList<HelpContentsEntry> &entries)
{
    for (const HelpContentsEntry &entry : entries) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.title);
        item->setData(0, PageRole, entry.page);
        buildContents(item, entry.children);
    }
}

void HelpWindow::showTopic(const QString &page)
{
    // The name is trimmed, and a blank name becomes the window type's home page; for example, "
    // dosage.htm " becomes "dosage.htm".
    const QString wanted = page.trimmed().isEmpty() ? m_type.home : page.trimmed();
    const QString file = m_book.pageFile(wanted);
    // An empty file means the page is missing or lies outside the pages folder. The name is
    // HTML-escaped so that markup in it shows as plain text.
    if (file.isEmpty()) {
        m_page->setHtml(QStringLiteral("<html><body><h3>Topic not found</h3><p>The help page \"%1\" is not part "
                                       "of this help.</p></body></html>")
                            .arg(wanted.toHtmlEscaped()));
        return;
    }
    // The file from pageFile carries no fragment (for "dosage.htm#part" it is just the file), so
    // the asked fragment is put back and the browser scrolls to it.
    QUrl url = QUrl::fromLocalFile(file);
    const QUrl asked(wanted);
    if (asked.hasFragment())
        url.setFragment(asked.fragment());
    m_page->setSource(url);
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
    showHomeIfEmpty();
}

void HelpWindow::showIndex(const QString &keyword)
{
    m_tabs->setCurrentIndex(1);
    if (!keyword.isEmpty()) {
        m_keyword->setText(keyword);
        typeAhead(keyword);
    }
    showHomeIfEmpty();
}

// The home page is loaded only when the browser has neither a source nor any text, so an already
// shown page, even a "topic not found" page, is kept.
void HelpWindow::showHomeIfEmpty()
{
    if (m_page->source().isEmpty() && m_page->toPlainText().isEmpty())
        showTopic(QString());
}

QString HelpWindow::currentPage() const
{
    // Gives an empty string while no source has been set.
    return m_page->source().toLocalFile();
}

QString HelpWindow::pageText() const
{
    return m_page->toPlainText();
}

int HelpWindow::currentTab() const
{
    return m_tabs->currentIndex();
}

void HelpWindow::followLink(const QUrl &link)
{
    // A link such as "#part" has no path, so it only scrolls within the current page.
    if (link.path().isEmpty() && link.hasFragment()) {
        m_page->scrollToAnchor(link.fragment());
        return;
    }
    // Only pages of the book: other addresses are not opened from help.
    const QUrl resolved = m_page->source().resolved(link);
    if (!resolved.isLocalFile())
        return;
    // The target is turned back into a name relative to the pages folder, so pageFile can judge
    // it. "../secret.htm" keeps its leading ".." and is refused.
    const QString relative = QDir(m_book.pagesFolder()).relativeFilePath(resolved.toLocalFile());
    if (m_book.pageFile(relative).isEmpty())
        return;
    // The resolved URL is loaded, so any fragment in the link is kept.
    m_page->setSource(resolved);
}

void HelpWindow::selectInContents(const QString &file)
{
    // The tree is walked depth-first and the first entry whose page maps to the same file is
    // selected. When nothing matches, the selection is left as it was.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString page = (*it)->data(0, PageRole).toString();
        if (!page.isEmpty() && m_book.pageFile(page) == file) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
}

void HelpWindow::typeAhead(const QString &text)
{
    for (int i = 0; i < m_index->count(); ++i) {
        // The first keyword in list order that starts with the trimmed text wins, ignoring case.
        // For example, "we" passes over "brand name" and "dosage" and stops at "weight". Empty
        // text matches the first item, and no match leaves the selection unchanged.
        if (m_index->item(i)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
            m_index->setCurrentRow(i);
            m_index->scrollToItem(m_index->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpWindow::openSelectedKeyword()
{
    // Nothing opens when no index item is selected.
    if (QListWidgetItem *item = m_index->currentItem())
        showTopic(item->data(PageRole).toString());
}
