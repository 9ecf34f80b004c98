/*
 * Serves help requests for the program. HtmlHelp splits the "book>window" file string, dispatches
 * on the command, and turns any DxoError into doing nothing. Windows are kept in m_windows under
 * the absolute book path plus the lowercased window name. The QPointer entries become null when a
 * window is destroyed, and windowFor then makes a new one. Every request reloads the manifest from
 * disk. Popup text comes from a ".topic" file among the book's pages and is shown as a tooltip.
 */
#include "HelpWindowEngine.h"

#include "DxoError.h"
#include "HelpManifest.h"
#include "HelpWindow.h"
#include "MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QToolTip>

namespace {

// "…/dxo.chm>Main" → the book and the window type.
std::pair<QString, QString> splitFile(const QString &file)
{
    // Only the last '>' separates the two parts; for example, "C:/x/dxo.chm>Main" gives
    // "C:/x/dxo.chm" and "Main". Without a '>', the window type is blank, and the manifest maps a
    // blank type to its first one.
    const qsizetype mark = file.lastIndexOf(QLatin1Char('>'));
    if (mark < 0)
        return {file, QString()};
    return {file.left(mark), file.mid(mark + 1).trimmed()};
}

QString windowKey(const QString &book, const QString &windowName)
{
    // An absolute path lets relative and absolute spellings of one book share a key, and
    // lowercasing makes window names match without case; for example, "MAIN" gives
    // ".../dxo.chm>main".
    return QFileInfo(book).absoluteFilePath() + QLatin1Char('>') + windowName.toLower();
}

}

HelpWindowEngine &HelpWindowEngine::instance()
{
    // A function-local static, made on the first call and shared by every caller.
    static HelpWindowEngine engine;
    return engine;
}

HelpWindow *HelpWindowEngine::window(const QString &book, const QString &windowType) const
{
    // A missing key yields a null QPointer, so the result is nullptr.
    return m_windows.value(windowKey(book, windowType)).data();
}

void HelpWindowEngine::closeAll()
{
    // Entries whose window is already gone are null and are skipped. Clearing the map makes later
    // requests build fresh windows.
    for (const QPointer<HelpWindow> &window : std::as_const(m_windows)) {
        if (window)
            window->deleteLater();
    }
    m_windows.clear();
}

HelpWindow *HelpWindowEngine::windowFor(QWidget *owner, const QString &book, const QString &windowType)
{
    // load throws DxoError for an unreadable book, and HtmlHelp swallows it. The key uses the
    // resolved type's name, so "" and "unknown" share the window of the first type.
    HelpManifest manifest = HelpManifest::load(book);
    const HelpWindowType type = manifest.window(windowType);
    QPointer<HelpWindow> &window = m_windows[windowKey(book, type.name)];
    if (!window)
        window = new HelpWindow(std::move(manifest), type, owner);
    // The window type named in the call also finds the window made under its own name.
    if (windowType.compare(type.name, Qt::CaseInsensitive) != 0)
        m_windows[windowKey(book, windowType)] = window;
    // The window is shown, raised and activated on every request, including a reused one.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindowEngine::HtmlHelp(QWidget *owner, const QString &file, const HelpRequest &request)
{
    const auto [book, windowType] = splitFile(file);
    try {
        switch (request.command) {
        case HelpCommand::CloseAll:
            closeAll();
            break;
        case HelpCommand::DisplayTopic:
            windowFor(owner, book, windowType)->showTopic(request.topic);
            break;
        case HelpCommand::DisplayToc:
            windowFor(owner, book, windowType)->showContents();
            break;
        case HelpCommand::DisplayIndex:
            windowFor(owner, book, windowType)->showIndex();
            break;
        case HelpCommand::DisplaySearch:
            // No full-text search over the pages: the index, at the words asked for.
            windowFor(owner, book, windowType)->showIndex(request.query);
            break;
        case HelpCommand::HelpContext: {
            // An alias that is not in the manifest turns into a fragment-only name; for example,
            // id 42 becomes "#topic-42", which showTopic passes on to pageFile.
            const QString page = HelpManifest::load(book).pageForTopicId(request.topicId);
            windowFor(owner, book, windowType)
                ->showTopic(page.isEmpty() ? QStringLiteral("#topic-%1").arg(request.topicId) : page);
            break;
        }
        case HelpCommand::KeywordLookup:
        case HelpCommand::ALinkLookup:
            lookUp(owner, book, windowType, request);
            break;
        case HelpCommand::DisplayTextPopup:
            showPopup(book, request);
            break;
        default:
            break;
        }
    } catch (const DxoError &) {
        // As with the help engine it stands for: a book that cannot be read shows nothing.
    }
}

void HelpWindowEngine::lookUp(QWidget *owner, const QString &book, const QString &windowType, const HelpRequest &request)
{
    // The names are tried in request order, and within each name the index entries in manifest
    // order. The first match ends the lookup; for example, "nothing;WEIGHT" finds "weight", which
    // leads to dosage.htm.
    const HelpManifest manifest = HelpManifest::load(book);
    const QStringList names = request.keywords.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // lookupWindow, when set, overrides the window type from the file string.
    const QString target = request.lookupWindow.isEmpty() ? windowType : request.lookupWindow;
    for (const QString &name : names) {
        for (const HelpIndexEntry &entry : manifest.index()) {
            if (entry.keyword.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                HelpWindow *window = windowFor(owner, book, target);
                window->showIndex(entry.keyword);
                window->showTopic(entry.page);
                return;
            }
        }
    }
    // When no name matches, defaultUrl is shown if set, else the message box if there is text;
    // otherwise nothing happens.
    if (!request.defaultUrl.isEmpty())
        windowFor(owner, book, target)->showTopic(request.defaultUrl);
    else if (!request.messageText.isEmpty())
        MsgBox(request.messageText, MsgStyle::OKOnly, request.messageTitle, owner);
}

QString HelpWindowEngine::popupTopicText(const QString &sourceFile, int id)
{
    // An unreadable file yields empty text, so no popup appears.
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    bool inTopic = false;
    const QString wanted = QString::number(id);
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each ".topic" line ends an open topic, or starts collecting when the text after the six
        // characters ".topic" equals the id. For ".topic 1\nFirst popup\n.topic 2\nSecond popup\n"
        // and id 2, the result is "Second popup", and id 3 gives an empty string.
        if (line.startsWith(QLatin1String(".topic"), Qt::CaseInsensitive)) {
            if (inTopic)
                break;
            inTopic = line.mid(6).trimmed() == wanted;
            continue;
        }
        if (inTopic)
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}

void HelpWindowEngine::showPopup(const QString &book, const HelpRequest &request)
{
    QString text = request.popupText;
    // popupText wins. popupSource is consulted only when popupText is empty.
    if (text.isEmpty() && !request.popupSource.isEmpty()) {
        // "dxo.chm::/popups.txt": a text file among the book's pages.
        const qsizetype mark = request.popupSource.indexOf(QLatin1String("::/"));
        // "::/" is three characters, so mark + 3 gives "popups.txt" for "dxo.chm::/popups.txt". A
        // source without "::/" is taken whole as the page name.
        const QString inner = mark < 0 ? request.popupSource : request.popupSource.mid(mark + 3);
        const QString file = HelpManifest::load(book).pageFile(inner);
        if (!file.isEmpty())
            text = popupTopicText(file, request.topicId);
    }
    // Empty text shows nothing; otherwise the text appears as a tooltip at popupPosition.
    if (!text.isEmpty())
        QToolTip::showText(request.popupPosition, text);
}
