#pragma once

#include <QPointer>
#include <QString>

class HtmlDocument;

// An element of a page found by its id. It names the element rather than holding the node,
// so a handle kept across other writes never points into freed memory.
class HtmlElement {
public:
    HtmlElement(HtmlDocument *document, QString id);

    QString id() const { return m_id; }
    // Replaces the element's content with the fragment; an error when the page or the
    // element is gone.
    void setInnerHTML(const QString &fragment) const;
    QString innerHTML() const;

private:
    HtmlDocument &document() const;

    QPointer<HtmlDocument> m_document;
    QString m_id;
};
