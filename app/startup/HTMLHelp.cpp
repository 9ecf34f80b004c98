#include "HTMLHelp.h"

#include "HelpEngine.h"
#include "HelpRequest.h"
#include "MessageService.h"
#include "ProgramFolder.h"

#include <QColor>
#include <QCursor>
#include <QFileInfo>
#include <QWhatsThis>

namespace {

// The engine's own failures never reach the caller: the method simply ends.
void send(QWidget *owner, const QString &file, const HelpRequest &request)
{
    try {
        HelpEngine::current().HtmlHelp(owner, file, request);
    } catch (...) {
    }
}

bool endsWithIgnoringCase(const QString &text, const QString &suffix)
{
    return text.right(suffix.size()).compare(suffix, Qt::CaseInsensitive) == 0;
}

QColor fromColorRef(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}

bool HTMLHelp::CheckHelpFile(const QString &file) const
{
    if (endsWithIgnoringCase(file, QStringLiteral("chm")))
        return true;
    MsgBox(file + QStringLiteral(" is not a valid HTML Help file."), MsgStyle::Exclamation, MessageTitle);
    return false;
}

bool HTMLHelp::CheckPopupFile(const QString &file) const
{
    if (endsWithIgnoringCase(file, QStringLiteral("txt")))
        return true;
    MsgBox(QStringLiteral("The file specified as the text popup source, '") + file
               + QStringLiteral("', is not a valid popup file."),
           MsgStyle::Exclamation, MessageTitle);
    return false;
}

bool HTMLHelp::CheckFileExists(QString &file) const
{
    if (!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')))
        file = ProgramFolder::filePath(file);
    // An exact test: a folder of that name, or a pattern, is no help file.
    if (QFileInfo(file).isFile())
        return true;
    MsgBox(QStringLiteral("The file ") + file + QStringLiteral(" does not exist.") + QLatin1Char('\n')
               + QStringLiteral("Please make sure the correct path and file name have been specified."),
           MsgStyle::Exclamation, MessageTitle, nullptr);
    return false;
}

QString HTMLHelp::checkedBook(bool withWindow)
{
    if (!CheckHelpFile(m_chmFile) || !CheckFileExists(m_chmFile))
        return {};
    const QString window = m_window.trimmed();
    return withWindow && !window.isEmpty() ? m_chmFile + QLatin1Char('>') + window : m_chmFile;
}

QWidget *HTMLHelp::ownerFor(QWidget *owner) const
{
    return m_showOnTop ? owner : nullptr;
}

void HTMLHelp::HHDisplayTopicURL(QWidget *owner)
{
    const QString book = checkedBook(true);
    if (book.isEmpty())
        return;
    HelpRequest request;
    request.command = HelpCommand::DisplayTopic;
    request.topic = m_topicUrl;
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHDisplayTopicID(QWidget *owner)
{
    const QString book = checkedBook(true);
    if (book.isEmpty())
        return;
    HelpRequest request;
    request.command = HelpCommand::HelpContext;
    request.topicId = m_topicId;
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHDisplaySearch(QWidget *owner)
{
    const QString book = checkedBook(true);
    if (book.isEmpty())
        return;
    HelpRequest request;
    request.command = HelpCommand::DisplaySearch;
    request.query = QStringLiteral("library");
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHDisplayKeyword(QWidget *owner)
{
    const QString book = checkedBook(false);
    if (book.isEmpty())
        return;
    HelpRequest topic;
    topic.command = HelpCommand::DisplayTopic;
    send(ownerFor(owner), book, topic);

    HelpRequest lookup;
    lookup.command = HelpCommand::KeywordLookup;
    lookup.keywords = m_keyword;
    lookup.defaultUrl = m_defaultUrl;
    lookup.messageText = m_msgText;
    lookup.messageTitle = m_msgTitle;
    lookup.lookupWindow = m_window.trimmed();
    send(ownerFor(owner), book, lookup);
}

void HTMLHelp::HHDisplayALink(QWidget *owner)
{
    const QString book = checkedBook(false);
    if (book.isEmpty())
        return;
    HelpRequest lookup;
    lookup.command = HelpCommand::ALinkLookup;
    lookup.keywords = m_aLink;
    lookup.defaultUrl = m_defaultUrl;
    lookup.messageText = m_msgText;
    lookup.messageTitle = m_msgTitle;
    lookup.lookupWindow = m_window.trimmed();
    send(ownerFor(owner), book, lookup);
}

void HTMLHelp::HHDisplayIndex(QWidget *owner)
{
    const QString book = checkedBook(true);
    if (book.isEmpty())
        return;
    HelpRequest request;
    request.command = HelpCommand::DisplayIndex;
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHDisplayContents(QWidget *owner)
{
    const QString book = checkedBook(true);
    if (book.isEmpty())
        return;
    HelpRequest request;
    request.command = HelpCommand::DisplayToc;
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHClose()
{
    HelpRequest request;
    request.command = HelpCommand::CloseAll;
    send(nullptr, QString(), request);
}

QString HTMLHelp::HHSetHelpFile(int kind) const
{
    switch (kind) {
    case 1: return ProgramFolder::filePath(QStringLiteral("Library.chm"));
    case 2: return QStringLiteral("Library.txt");
    default: return {};
    }
}

void HTMLHelp::HHDisplayPopup(QWidget *owner)
{
    HelpRequest request;
    request.command = HelpCommand::DisplayTextPopup;
    request.topicId = m_popupId;
    request.popupPosition = QCursor::pos();
    request.popupTextColor = fromColorRef(m_customColors ? m_customTextColor : m_popupTextColor);
    request.popupBackColor = fromColorRef(m_customColors ? m_customBackColor : m_popupBackColor);
    request.popupFont = (m_fontFace.isEmpty() ? QStringLiteral("Arial") : m_fontFace) + QStringLiteral(", ")
        + (m_fontSize.isEmpty() ? QStringLiteral("10") : m_fontSize) + QStringLiteral(", ascii, ")
        + (m_bold ? QStringLiteral("Bold ") : QString()) + (m_italic ? QStringLiteral("Italic ") : QString())
        + (m_underline ? QStringLiteral("Underline") : QString());

    QString book;
    bool show = false;
    switch (m_popupType) {
    case 1:
        if (CheckHelpFile(m_chmFile) && CheckFileExists(m_chmFile) && CheckPopupFile(m_popupFile)) {
            book = m_chmFile;
            request.popupSource = m_chmFile + QStringLiteral("::/") + m_popupFile;
            show = true;
        }
        break;
    case 2: // a string resource of the program: the program has none, so nothing shows
        break;
    case 4:
        request.popupText = m_popupText;
        show = !m_popupText.isEmpty();
        break;
    default:
        break;
    }
    if (show)
        send(owner, book, request);
    resetPopupStyle();
}

void HTMLHelp::resetPopupStyle()
{
    m_popupTextColor = 0;
    m_popupBackColor = 0;
    m_customTextColor = 0;
    m_customBackColor = 0;
    m_fontFace = QStringLiteral("Arial");
    m_fontSize = QStringLiteral("10");
    m_bold = false;
    m_italic = false;
    m_underline = false;
}

void HTMLHelp::HHInvokeWhatsThisHelp(QWidget *window)
{
    Q_UNUSED(window);
    QWhatsThis::enterWhatsThisMode();
}
