#pragma once

#include "HtmlElement.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
class HtmlFrame;

// An HTML page held as a libxml2 tree: a template from the program folder, or "about:blank".
// Code fills it by writing the inner HTML of elements found by id; a view shows it.
//
// - Loading never touches the network; a frameset's frames are loaded as child documents
//   from local files beside it.
// - An id the page lacks is an error naming the template and the id, never a silent no-op.
// - Fragments are inserted as they are (no escaping), parsed on their own so that stray end
//   tags cannot close the element's ancestors.
class HtmlDocument : public QObject {
    Q_OBJECT
public:
    static constexpr const char *BlankUrl = "about:blank";

    // The page at `path`; an error (FileError) when it cannot be read.
    static std::shared_ptr<HtmlDocument> fromFile(const QString &path);
    // A page from text; `path` names it (and the folder its frames and pictures come from).
    static std::shared_ptr<HtmlDocument> fromHtml(const QString &html, const QString &path = {});
    static std::shared_ptr<HtmlDocument> blank();
    // The page shown in place of one that could not be read.
    static std::shared_ptr<HtmlDocument> notFound(const QString &path);

    ~HtmlDocument() override;
    HtmlDocument(const HtmlDocument &) = delete;
    HtmlDocument &operator=(const HtmlDocument &) = delete;

    // The first element whose id is exactly `id`; an error naming template and id otherwise.
    HtmlElement getElementById(const QString &id);
    bool hasElement(const QString &id) const;
    // getElementById(id).setInnerHTML(fragment).
    void setInnerHtml(const QString &id, const QString &fragment);
    // The serialised inner HTML of the element (for tests and previews).
    QString innerHtml(const QString &id) const;

    QString title() const;
    // "about:blank" or the file URL of the page.
    QString url() const;
    // The local file of the page; empty for a page that came from text without a path.
    QString filePath() const { return m_path; }
    // The name error messages use: the template's file name, or the URL.
    QString templateName() const;

    // The whole page as HTML text.
    QString toHtml() const;

    bool isFrameset() const;
    // The attribute of the first element named `tag` ("frameset", "cols"); empty when absent.
    QString firstAttribute(const QString &tag, const QString &name) const;
    int frameCount() const { return int(m_frames.size()); }
    // Frame `index` counted from 0; an error when there is no such frame.
    HtmlFrame *frame(int index) const;
    QList<HtmlFrame *> frames() const;

    // Asks the view to take this page (not one of its frames) as the one to print.
    void focus();

Q_SIGNALS:
    void changed();
    void focusRequested();

private:
    friend class HtmlElement;
    HtmlDocument(_xmlDoc *doc, QString path);

    _xmlNode *findElement(const QString &id) const;
    void replaceChildren(_xmlNode *element, const QString &fragment);
    void loadFrames(int depth);

    static std::shared_ptr<HtmlDocument> parse(const QByteArray &bytes, const QString &path, int depth);

    _xmlDoc *m_doc;
    QString m_path;
    std::vector<std::unique_ptr<HtmlFrame>> m_frames;
};
