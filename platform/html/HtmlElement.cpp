/*
 * Forwards each read and write of an element handle to its page by id, so every call finds the
 * element afresh.
 */
#include "HtmlElement.h"

#include "DxoError.h"
#include "HtmlDocument.h"

HtmlElement::HtmlElement(HtmlDocument *document, QString id)
    : m_document(document), m_id(std::move(id))
{
}

HtmlDocument &HtmlElement::document() const
{
    // QPointer turns null once the page object is destroyed.
    if (!m_document)
        throw DxoError(91, QStringLiteral("DXO"),
                       QStringLiteral("The page that held element \"%1\" is no longer loaded.").arg(m_id));
    return *m_document;
}

void HtmlElement::setInnerHTML(const QString &fragment) const
{
    document().setInnerHtml(m_id, fragment);
}

QString HtmlElement::innerHTML() const
{
    return document().innerHtml(m_id);
}
