/*
 * Owns a libxml2 HTML tree parsed from bytes or a file, together with one child document per frame
 * or iframe element. Parsing picks an encoding, repairs markup and loads frames recursively to a
 * fixed depth. Lookups by id walk the tree in document order on each call. Edits replace an
 * element's children with a parsed fragment and then emit changed, and toHtml writes the whole
 * tree back as ASCII HTML.
 */
#include "HtmlDocument.h"

#include "DxoError.h"
#include "HtmlFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>

namespace {

// No network, ever; broken markup is repaired rather than refused, as a browser would.
constexpr int ParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;

// A frameset that frames itself must not recurse for ever.
constexpr int MaxFrameDepth = 4;

// The element that carries a fragment while it is parsed: unknown to HTML, so no end tag
// of the fragment can close it and no content rule moves the fragment out of it.
constexpr char FragmentWrapper[] = "dxofragment";

constexpr qint32 ObjectNotSet = 91;
const QString Source = QStringLiteral("DXO");

void initLibxml()
{
    // A function-local static is initialised once even with concurrent first calls, so
    // xmlInitParser runs before the first parse and only once.
    static const bool ready = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(ready);
}

bool isElement(xmlNodePtr node, const char *name)
{
    // Tag names compare without case, so "FRAME" and "frame" both match.
    return node->type == XML_ELEMENT_NODE && node->name
        && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0;
}

// Depth-first, document order; stops when `visit` returns true.
xmlNodePtr findNode(xmlNodePtr node, const std::function<bool(xmlNodePtr)> &visit)
{
    // Walks siblings and recurses into children, skipping non-element nodes; the first element for
    // which visit is true is returned.
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (visit(node))
            return node;
        if (xmlNodePtr found = findNode(node->children, visit))
            return found;
    }
    return nullptr;
}

void forEachNode(xmlNodePtr node, const std::function<void(xmlNodePtr)> &visit)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        visit(node);
        forEachNode(node->children, visit);
    }
}

QString attribute(xmlNodePtr node, const char *name)
{
    // xmlGetProp returns a copy the caller must free; a missing attribute gives a null QString.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

// Valid UTF-8 is read as such; anything else is left to the page's own charset declaration.
const char *encodingFor(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    // The whole input is decoded only to learn whether it is valid UTF-8; the text itself is
    // discarded.
    const QString text = decoder(bytes);
    Q_UNUSED(text);
    return decoder.hasError() ? nullptr : "UTF-8";
}

htmlDocPtr readHtml(const QByteArray &bytes, const char *encoding)
{
    initLibxml();
    htmlDocPtr doc = htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, encoding, ParseOptions);
    // When libxml2 returns no document, an empty page is parsed instead, so callers have a tree to
    // work on.
    if (!doc) {
        static const char empty[] = "<html><head></head><body></body></html>";
        doc = htmlReadMemory(empty, int(std::strlen(empty)), nullptr, "UTF-8", ParseOptions);
    }
    return doc;
}

}

HtmlDocument::HtmlDocument(_xmlDoc *doc, QString path) : m_doc(doc), m_path(std::move(path)) {}

HtmlDocument::~HtmlDocument()
{
    m_frames.clear();
    xmlFreeDoc(m_doc);
}

std::shared_ptr<HtmlDocument> HtmlDocument::parse(const QByteArray &bytes, const QString &path, int depth)
{
    // The bytes choose the encoding, then frames load below this page; depth 0 is a top-level
    // page.
    std::shared_ptr<HtmlDocument> document(new HtmlDocument(readHtml(bytes, encodingFor(bytes)), path));
    document->loadFrames(depth);
    return document;
}

std::shared_ptr<HtmlDocument> HtmlDocument::fromFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFile file(absolute);
    // Checking isFile first turns a directory or a missing path into the same FileError as an
    // unreadable file.
    if (!QFileInfo(absolute).isFile() || !file.open(QIODevice::ReadOnly))
        throw DxoError(ErrorNumber::FileError, Source,
                       QStringLiteral("The page \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
    // The absolute path is kept so that relative frame addresses resolve against the page's own
    // folder.
    return parse(file.readAll(), absolute, 0);
}

std::shared_ptr<HtmlDocument> HtmlDocument::fromHtml(const QString &html, const QString &path)
{
    // An empty path leaves the page without a path, so its frames all load blank and url reports
    // BlankUrl.
    return parse(html.toUtf8(), path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath(), 0);
}

std::shared_ptr<HtmlDocument> HtmlDocument::notFound(const QString &path)
{
    // The path is escaped so that markup characters in a file name show as text.
    return fromHtml(QStringLiteral("<html><head><title>Page not found</title></head><body>"
                                   "<h3>The page cannot be displayed</h3><p>%1 could not be opened.</p>"
                                   "</body></html>")
                        .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
}

std::shared_ptr<HtmlDocument> HtmlDocument::blank()
{
    return fromHtml(QStringLiteral("<html><head></head><body></body></html>"));
}

void HtmlDocument::loadFrames(int depth)
{
    QList<xmlNodePtr> frameNodes;
    // Collects frame and iframe elements anywhere in the tree in document order, which becomes the
    // index order of frame().
    forEachNode(m_doc->children, [&](xmlNodePtr node) {
        if (isElement(node, "frame") || isElement(node, "iframe"))
            frameNodes.append(node);
    });
    for (xmlNodePtr node : frameNodes) {
        const QString name = attribute(node, "name");
        const QString source = attribute(node, "src");
        std::shared_ptr<HtmlDocument> child;
        // Frames come from local files beside the page only; any other address shows blank.
        const QUrl resolved = m_path.isEmpty() || source.trimmed().isEmpty()
            ? QUrl()
            : QUrl::fromLocalFile(m_path).resolved(QUrl(source.trimmed()));
        // With MaxFrameDepth 4 the top page is depth 0 and documents nest down to depth 3; frames
        // of a depth-3 page, and any address that is not a local file, show blank.
        if (depth + 1 >= MaxFrameDepth || !resolved.isLocalFile()) {
            child = blank();
        } else {
            const QString childPath = resolved.toLocalFile();
            QFile file(childPath);
            // A missing or unreadable frame file shows a not-found page rather than throwing, so
            // one broken frame does not stop the page loading.
            if (QFileInfo(childPath).isFile() && file.open(QIODevice::ReadOnly))
                child = parse(file.readAll(), childPath, depth + 1);
            else
                child = notFound(childPath);
        }
        m_frames.push_back(std::make_unique<HtmlFrame>(name, source, std::move(child)));
    }
}

xmlNodePtr HtmlDocument::findElement(const QString &id) const
{
    const QByteArray wanted = id.toUtf8();
    return findNode(m_doc->children, [&](xmlNodePtr node) {
        // Ids compare exactly, case included, unlike tag names; when an id repeats, the first
        // element in document order wins.
        xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>("id"));
        const bool match = value && wanted == reinterpret_cast<const char *>(value);
        xmlFree(value);
        return match;
    });
}

bool HtmlDocument::hasElement(const QString &id) const
{
    return findElement(id) != nullptr;
}

HtmlElement HtmlDocument::getElementById(const QString &id)
{
    // The node is looked up only to refuse a missing id; the element is built from the document
    // and the id.
    if (!findElement(id))
        throw DxoError(ObjectNotSet, Source,
                       QStringLiteral("The page \"%1\" has no element with id \"%2\".").arg(templateName(), id));
    return HtmlElement(this, id);
}

void HtmlDocument::setInnerHtml(const QString &id, const QString &fragment)
{
    xmlNodePtr element = findElement(id);
    if (!element)
        throw DxoError(ObjectNotSet, Source,
                       QStringLiteral("The page \"%1\" has no element with id \"%2\".").arg(templateName(), id));
    replaceChildren(element, fragment);
    // Listeners hear of the edit only after the new children are in place.
    Q_EMIT changed();
}

void HtmlDocument::replaceChildren(_xmlNode *element, const QString &fragment)
{
    // Parsing the fragment inside a whole page gives it a body, and the wrapper keeps its
    // top-level nodes together to be found and moved.
    const QByteArray wrapped = QByteArrayLiteral("<html><body><") + FragmentWrapper + '>' + fragment.toUtf8()
        + QByteArrayLiteral("</") + FragmentWrapper + QByteArrayLiteral("></body></html>");
    htmlDocPtr parsed = readHtml(wrapped, "UTF-8");
    xmlNodePtr wrapper = findNode(parsed->children, [](xmlNodePtr node) { return isElement(node, FragmentWrapper); });

    // The old children are unlinked and freed first, so the element ends up holding only the
    // fragment; with no wrapper found it is simply left empty.
    for (xmlNodePtr child = element->children; child;) {
        xmlNodePtr next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
    if (wrapper) {
        for (xmlNodePtr child = wrapper->children; child;) {
            // next is read before the move because unlinking clears the node's sibling links.
            xmlNodePtr next = child->next;
            xmlUnlinkNode(child);
            // Moved rather than copied: xmlAddChild hands the node and its subtree to this page
            // (and out of the parse's id table); merging text nodes frees `child`.
            xmlAddChild(element, child);
            child = next;
        }
    }
    xmlFreeDoc(parsed);
}

QString HtmlDocument::innerHtml(const QString &id) const
{
    xmlNodePtr element = findElement(id);
    if (!element)
        throw DxoError(ObjectNotSet, Source,
                       QStringLiteral("The page \"%1\" has no element with id \"%2\".").arg(templateName(), id));
    xmlBufferPtr buffer = xmlBufferCreate();
    // Only the children are dumped, so the element's own tag is left out of the result.
    for (xmlNodePtr child = element->children; child; child = child->next)
        htmlNodeDump(buffer, m_doc, child);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)),
                                           int(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

QString HtmlDocument::title() const
{
    // The title is looked for inside head, so a title element in the body is not picked; without a
    // head the whole page is searched.
    xmlNodePtr head = findNode(m_doc->children, [](xmlNodePtr node) { return isElement(node, "head"); });
    xmlNodePtr title = findNode(head ? head->children : m_doc->children,
                                [](xmlNodePtr node) { return isElement(node, "title"); });
    if (!title)
        return {};
    xmlChar *content = xmlNodeGetContent(title);
    // simplified trims the text and collapses whitespace runs, so a title split over lines reads
    // as one line.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content)).simplified();
    xmlFree(content);
    return text;
}

QString HtmlDocument::url() const
{
    return m_path.isEmpty() ? QString::fromLatin1(BlankUrl) : QUrl::fromLocalFile(m_path).toString();
}

QString HtmlDocument::templateName() const
{
    return m_path.isEmpty() ? QString::fromLatin1(BlankUrl) : QFileInfo(m_path).fileName();
}

QString HtmlDocument::toHtml() const
{
    // Written as ASCII with character references, which reads the same whatever charset
    // the page declares.
    xmlOutputBufferPtr out = xmlAllocOutputBuffer(xmlFindCharEncodingHandler("HTML"));
    if (!out)
        return {};
    htmlDocContentDumpFormatOutput(out, m_doc, nullptr, 0);
    xmlOutputBufferFlush(out);
    // With an encoder set, the converted ASCII output is in conv; otherwise the raw buffer holds
    // it.
    xmlBufPtr written = out->conv ? out->conv : out->buffer;
    // ASCII bytes read as Latin-1 give the same characters.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(xmlBufContent(written)),
                                             qsizetype(xmlBufUse(written)));
    xmlOutputBufferClose(out);
    return text;
}

bool HtmlDocument::isFrameset() const
{
    // A frameset element anywhere in the tree makes the page count as a frameset.
    return findNode(m_doc->children, [](xmlNodePtr node) { return isElement(node, "frameset"); }) != nullptr;
}

QString HtmlDocument::firstAttribute(const QString &tag, const QString &name) const
{
    const QByteArray tagName = tag.toUtf8();
    // The tag matches without case and the first element in document order is used; a missing tag
    // or attribute gives an empty string.
    xmlNodePtr node = findNode(m_doc->children, [&](xmlNodePtr n) { return isElement(n, tagName.constData()); });
    return node ? attribute(node, name.toUtf8().constData()) : QString();
}

HtmlFrame *HtmlDocument::frame(int index) const
{
    // index is zero-based; a negative or too large index throws SubscriptOutOfRange.
    if (index < 0 || index >= frameCount())
        throw DxoError(ErrorNumber::SubscriptOutOfRange, Source,
                       QStringLiteral("The page \"%1\" has no frame %2.").arg(templateName()).arg(index));
    // The frame stays owned by this document; the pointer is valid only while the document lives.
    return m_frames[size_t(index)].get();
}

QList<HtmlFrame *> HtmlDocument::frames() const
{
    QList<HtmlFrame *> list;
    for (const auto &frame : m_frames)
        list.append(frame.get());
    return list;
}

void HtmlDocument::focus()
{
    // Only emits focusRequested; nothing here moves focus itself.
    Q_EMIT focusRequested();
}
