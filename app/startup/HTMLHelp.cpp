/*
 * Implements the help launcher. Each display method first checks the help book through
 * checkedBook: the extension test, then the existence test, which may rewrite m_chmFile with the
 * program folder. It then builds one HelpRequest from the stored properties and hands it to send.
 * The registration methods all refresh HHRegFileName, HHRegFilePath and HHRegFileExists through
 * lookUpRegistration, which reads HelpFileRegistry. HHVerifyMinConfig fills the two version fields
 * that HHVersion and IEVersion return. HHDisplayPopup uses the popup colour and font properties
 * and then resets them, so they must be set again before every popup.
 */
#include "HTMLHelp.h"

#include "DxoError.h"
#include "HelpEngine.h"
#include "HelpFileRegistry.h"
#include "HelpLibraries.h"
#include "HelpRequest.h"
#include "MessageService.h"
#include "ProgramFolder.h"
#include "RegistryComponent.h"

#include <QColor>
#include <QCursor>
#include <QDir>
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
    // right() gives the whole text when it is shorter than the suffix, so a text shorter than the
    // suffix simply fails the comparison.
    return text.right(suffix.size()).compare(suffix, Qt::CaseInsensitive) == 0;
}

QColor fromColorRef(quint32 value)
{
    // The low byte is red, the next green, the next blue; the top byte is dropped. For example,
    // 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The name after the folder, whichever separator the caller wrote.
QString fileNameOf(const QString &file)
{
    // When neither separator occurs, both searches give -1, so mid(0) returns the whole text. For
    // example, "docs\dxo.chm" splits after index 4 and gives "dxo.chm".
    return file.mid(qMax(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// Whether the settings store can write `filePath`: it writes a new file beside the old one and
// renames it, so the folder must be writable too; a missing folder is made in the nearest
// existing one.
bool canWrite(const QString &filePath)
{
    const QFileInfo file(filePath);
    if (file.exists())
        return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    QFileInfo folder(file.absolutePath());
    // Climbs to the parent until a folder exists or the root is reached, where the folder's path
    // and its parent's path are the same.
    while (!folder.exists() && folder.absolutePath() != folder.absoluteFilePath())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && folder.isWritable();
}

void registrationMessage(const QString &text)
{
    MsgBox(text, MsgStyle::Exclamation, HTMLHelp::MessageTitle, nullptr);
}

void missingLibraryMessage(const QString &text)
{
    MsgBox(text, MsgStyle::Critical, HTMLHelp::MessageTitle, nullptr);
}

}

bool HTMLHelp::CheckHelpFile(const QString &file) const
{
    // A failed test shows its own message, so every caller that uses this check, including
    // lookUpRegistration, may show a message on a name without "chm".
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
    // A bare name, with no separator of either kind, is taken from the program folder. The
    // completed path is written back through the reference, so the caller's string changes.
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
    // The extension is tested first, so the existence test and its rewrite only run for help-book
    // names, and at most one message shows.
    if (!CheckHelpFile(m_chmFile) || !CheckFileExists(m_chmFile))
        return {};
    const QString window = m_window.trimmed();
    // The window type follows a '>' only when asked for and not blank after trimming. For example,
    // the book "C:/prog/dxo.chm" with the window " main " becomes "C:/prog/dxo.chm>main".
    return withWindow && !window.isEmpty() ? m_chmFile + QLatin1Char('>') + window : m_chmFile;
}

QWidget *HTMLHelp::ownerFor(QWidget *owner) const
{
    // When HHShowOnTop is false, the engine gets no owner, whatever window the caller passed.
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
    // The search request always carries the fixed query "library"; no property feeds it.
    request.query = QStringLiteral("library");
    send(ownerFor(owner), book, request);
}

void HTMLHelp::HHDisplayKeyword(QWidget *owner)
{
    // The keyword lookup takes the bare book; the window type travels in lookupWindow instead of
    // after '>'.
    const QString book = checkedBook(false);
    if (book.isEmpty())
        return;
    HelpRequest topic;
    topic.command = HelpCommand::DisplayTopic;
    // The first request has no topic. Because send swallows failures, the lookup below is sent
    // even when this request fails.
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
    // Closing needs no help book and no owner, so no check runs.
    send(nullptr, QString(), request);
}

QString HTMLHelp::HHSetHelpFile(int kind) const
{
    switch (kind) {
    // Only kind 1 is completed with the program folder; kind 2 stays a bare name.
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
    // HHPopupCustomColors chooses between the custom pair and the plain pair of colours for both
    // text and background.
    request.popupTextColor = fromColorRef(m_customColors ? m_customTextColor : m_popupTextColor);
    request.popupBackColor = fromColorRef(m_customColors ? m_customBackColor : m_popupBackColor);
    // The font is written as "face, size, ascii, styles". With an empty face, size "12" and bold
    // only, it reads "Arial, 12, ascii, Bold ", keeping the trailing space.
    request.popupFont = (m_fontFace.isEmpty() ? QStringLiteral("Arial") : m_fontFace) + QStringLiteral(", ")
        + (m_fontSize.isEmpty() ? QStringLiteral("10") : m_fontSize) + QStringLiteral(", ascii, ")
        + (m_bold ? QStringLiteral("Bold ") : QString()) + (m_italic ? QStringLiteral("Italic ") : QString())
        + (m_underline ? QStringLiteral("Underline") : QString());

    QString book;
    bool show = false;
    // Only types 1 and 4 can show anything; every other value leaves show false.
    switch (m_popupType) {
    case 1:
        if (CheckHelpFile(m_chmFile) && CheckFileExists(m_chmFile) && CheckPopupFile(m_popupFile)) {
            book = m_chmFile;
            // The source names a file inside the book, for example "C:/prog/dxo.chm::/popups.txt".
            request.popupSource = m_chmFile + QStringLiteral("::/") + m_popupFile;
            show = true;
        }
        break;
    case 2: // a string resource of the program: the program has none, so nothing shows
        break;
    case 4:
        // For a text popup, book stays empty, so the engine gets no file.
        request.popupText = m_popupText;
        show = !m_popupText.isEmpty();
        break;
    default:
        break;
    }
    if (show)
        send(owner, book, request);
    // The reset runs even when nothing was shown.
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
    // The mode applies to the whole application, so the window argument is not needed.
    Q_UNUSED(window);
    QWhatsThis::enterWhatsThisMode();
}

void HTMLHelp::HHRegister(const QString &file)
{
    if (file.isEmpty())
        return;
    // The lookup uses only the file name after the folder, so it can run before the name is
    // completed. It also refreshes the registration properties.
    if (lookUpRegistration(file)) {
        registrationMessage(QStringLiteral("The file ") + file + QStringLiteral(" is already registered.  ")
                            + QStringLiteral("HHRegister will not be run as no action need be taken."));
        return;
    }
    // A copy, so the program-folder completion made by CheckFileExists does not reach the caller's
    // argument.
    QString path = file;
    if (!CheckHelpFile(path) || !CheckFileExists(path))
        return;
    try {
        // The folder is stored with a trailing "/", as the registry layout expects.
        HelpFileRegistry::add(fileNameOf(path), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    } catch (const DxoError &error) {
        // The store's error is shown only as its number, under the title "DXO". The lookup below
        // runs whether or not the add failed.
        MsgBox(QString::number(error.number()), MsgStyle::OKOnly, QStringLiteral("DXO"), nullptr);
    }
    // Refreshes the properties so they describe the state after the attempt.
    lookUpRegistration(path);
}

void HTMLHelp::HHUnRegister(const QString &file)
{
    if (file.isEmpty() || !CheckHelpFile(file))
        return;
    if (!lookUpRegistration(file)) {
        registrationMessage(QStringLiteral("The file ") + file + QStringLiteral(" is not registered.  ")
                            + QStringLiteral("HHUnRegister will not be run as no action need be taken."));
        return;
    }
    HelpFileRegistry::remove(m_regFileName);
    lookUpRegistration(file);
}

bool HTMLHelp::HHCheckRegistry(const QString &file)
{
    lookUpRegistration(file);
    return false;
}

bool HTMLHelp::lookUpRegistration(const QString &file)
{
    // An empty name returns before anything is cleared, so all three properties keep their earlier
    // values. A name without "chm" clears only HHRegFileExists.
    if (file.isEmpty())
        return false;
    m_regFileExists = false;
    if (!CheckHelpFile(file))
        return false;
    const std::optional<HelpFileRegistry::Entry> entry = HelpFileRegistry::find(fileNameOf(file));
    m_regFileName = entry ? entry->name : QString();
    m_regFilePath = entry ? entry->folder : QString();
    // The book counts as present only when the stored folder joined with the stored name is a
    // regular file.
    m_regFileExists = entry && QFileInfo(QDir(entry->folder).filePath(entry->name)).isFile();
    // The result depends only on whether an entry was found, not on whether the book is present.
    return entry.has_value();
}

bool HTMLHelp::HHVerifyMinConfig(int helpCode, int browserCode)
{
    // A library that is not there has no version, whatever an earlier check found.
    m_helpVersion.clear();
    m_viewVersion.clear();
    const QString helpLibrary = HelpLibraries::helpLibraryPath();
    // A missing help library ends the check with both versions empty; the page-view library is not
    // looked at.
    if (!QFileInfo(helpLibrary).isFile()) {
        missingLibraryMessage(QStringLiteral("Hhctrl.ocx is not in its registered location.  ")
                              + QStringLiteral("Please reinstall HTML Help."));
        return false;
    }
    m_helpVersion = HelpLibraries::versionOf(helpLibrary);
    const QString viewLibrary = HelpLibraries::viewLibraryPath();
    // A missing page-view library still leaves the help library's version in place.
    if (!QFileInfo(viewLibrary).isFile()) {
        missingLibraryMessage(QStringLiteral("Shdocvw.dll is not in its registered location.  ")
                              + QStringLiteral("Please reinstall Internet Explorer."));
        return false;
    }
    m_viewVersion = HelpLibraries::versionOf(viewLibrary);

    // The codes are tested only after both versions are read, so HHVersion and IEVersion get their
    // values even for refused codes.
    const bool knownCodes = helpCode >= 16 && helpCode <= 23 && browserCode >= 256 && browserCode <= 269;
    const QString minimum = HelpLibraries::programVersion();
    // A library without a readable version never passes, because isAtLeast rejects an empty
    // version.
    return knownCodes && HelpLibraries::isAtLeast(m_helpVersion, minimum)
        && HelpLibraries::isAtLeast(m_viewVersion, minimum);
}

bool HTMLHelp::GetKeyInfo(const QString &keyPath, bool flag) const
{
    Q_UNUSED(flag);
    try {
        // The key path follows the hive with no leading separator. For example,
        // "Software\Microsoft" becomes "\HKEY_LOCAL_MACHINE\Software\Microsoft". Only the store's
        // DxoError counts as a missing key; other exceptions pass on to the caller.
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\") + keyPath);
    } catch (const DxoError &) {
        return false;
    }
    // An existing key is still refused when canWrite finds that the hive's file or its folder
    // cannot be written.
    return canWrite(RegistryComponent::hiveFilePath(QStringLiteral("HKEY_LOCAL_MACHINE")));
}

bool HTMLHelp::HHInstalled() const
{
    return QFileInfo(HelpLibraries::helpLibraryPath()).isFile();
}

QString HTMLHelp::HHVersion()
{
    // 16 and 256 are known codes, and only the side effect of filling the versions is used here; a
    // missing library still shows its message.
    HHVerifyMinConfig(16, 256);
    return m_helpVersion;
}

QString HTMLHelp::IEVersion()
{
    HHVerifyMinConfig(16, 256);
    return m_viewVersion;
}
