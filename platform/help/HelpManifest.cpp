/*
 * Loads a help book's XML manifest into a HelpManifest: title, pages folder, window types, a
 * contents tree, a keyword index and numeric aliases. load reads a single <helpbook> root and its
 * known sections and skips unknown elements. It throws a FileError DxoError when the file cannot
 * be read, the root is wrong or the XML is malformed. window and pageFile then rely on load having
 * left at least one window and an absolute, cleaned pages folder.
 */
#include "HelpManifest.h"

#include "DxoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// This size is used for a window whose width and height are not both positive, and for the Main
// window added when the book declares none.
constexpr int DefaultWidth = 960;
constexpr int DefaultHeight = 680;

DxoError notAHelpBook(const QString &path, const QString &why)
{
    return DxoError(ErrorNumber::FileError, QStringLiteral("DXO"),
                    QStringLiteral("%1 is not a readable help book: %2").arg(QDir::toNativeSeparators(path), why));
}

QString attr(const QXmlStreamReader &xml, const char *name)
{
    // A missing attribute gives an empty string, and surrounding whitespace is trimmed away.
    return xml.attributes().value(QLatin1String(name)).toString().trimmed();
}

// Reads the entries of <contents> or of a <book> up to its end tag.
QList<HelpContentsEntry> readContents(QXmlStreamReader &xml)
{
    QList<HelpContentsEntry> entries;
    // readNextStartElement returns false at the enclosing end tag, so a recursive call consumes a
    // whole <book>. A book is appended after its children are read. A topic's own sub-elements are
    // skipped, and elements other than book or topic are dropped.
    while (xml.readNextStartElement()) {
        HelpContentsEntry entry{attr(xml, "title"), attr(xml, "page"), {}};
        if (xml.name() == QLatin1String("book")) {
            entry.children = readContents(xml);
            entries.append(entry);
        } else {
            if (xml.name() == QLatin1String("topic"))
                entries.append(entry);
            xml.skipCurrentElement();
        }
    }
    return entries;
}

}

HelpManifest HelpManifest::load(const QString &path)
{
    QFile file(path);
    // The isFile check rejects directories and missing paths before any attempt to open them.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw notAHelpBook(path, QStringLiteral("the file cannot be read"));

    HelpManifest book;
    book.m_path = QFileInfo(path).absoluteFilePath();
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("helpbook"))
        throw notAHelpBook(path, QStringLiteral("no <helpbook> element"));
    book.m_title = attr(xml, "title");
    const QString pages = attr(xml, "pages");
    // The pages folder is resolved against the manifest's folder, and an empty attribute means
    // that folder itself: /h/book.xml with pages="html" gives /h/html.
    book.m_pagesFolder = QDir::cleanPath(QFileInfo(path).absoluteDir().filePath(pages.isEmpty() ? QStringLiteral(".") : pages));

    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("window")) {
            book.m_windows.append({attr(xml, "name"), attr(xml, "title"), attr(xml, "home"),
                                   QSize(attr(xml, "width").toInt(), attr(xml, "height").toInt())});
            // A width or height that is missing or not a number reads as 0, giving an empty size,
            // and a negative one gives an invalid size. Both are replaced by 960×680.
            if (!book.m_windows.last().size.isValid() || book.m_windows.last().size.isEmpty())
                book.m_windows.last().size = QSize(DefaultWidth, DefaultHeight);
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("contents")) {
            book.m_contents = readContents(xml);
        } else if (xml.name() == QLatin1String("index")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("keyword"))
                    book.m_index.append({attr(xml, "text"), attr(xml, "page")});
                xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("aliases")) {
            while (xml.readNextStartElement()) {
                bool ok = false;
                // The id is parsed before the element name is checked, but only <alias> elements
                // with a numeric id are stored. Every child is skipped to its end tag either way.
                const int id = attr(xml, "id").toInt(&ok);
                if (xml.name() == QLatin1String("alias") && ok)
                    book.m_aliases.insert(id, attr(xml, "page"));
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A malformed document ends the read loops early. The error is checked once, after them, so no
    // partial book is returned.
    if (xml.hasError())
        throw notAHelpBook(path, xml.errorString());
    // This guarantees that window() can always return a first entry.
    if (book.m_windows.isEmpty())
        book.m_windows.append({QStringLiteral("Main"), book.m_title, QString(), QSize(DefaultWidth, DefaultHeight)});
    return book;
}

HelpWindowType HelpManifest::window(const QString &name) const
{
    for (const HelpWindowType &type : m_windows) {
        // Names match after trimming and without regard to case. An unknown name gets the first
        // window.
        if (type.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return type;
    }
    return m_windows.first();
}

QString HelpManifest::pageFile(const QString &page) const
{
    // path() drops any query or fragment, so "a/b.htm#part" names the file "a/b.htm".
    const QUrl url(page.trimmed());
    const QString relative = url.path();
    // Pages are named relative to the book; nothing with a scheme or a root of its own.
    if (relative.isEmpty() || !url.scheme().isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    const QString file = QDir::cleanPath(QDir(m_pagesFolder).filePath(relative));
    // cleanPath resolves "..", so a page such as "../other.htm" under /h/html becomes
    // /h/other.htm. That fails the prefix check, and only existing files inside the pages folder
    // are returned.
    if (!file.startsWith(m_pagesFolder + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return {};
    return file;
}
