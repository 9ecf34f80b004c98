/*
 * Holds one frame's state and turns hash and focus changes into signals the view listens to.
 */
#include "HtmlFrame.h"

#include "HtmlDocument.h"

HtmlFrame::HtmlFrame(QString name, QString source, std::shared_ptr<HtmlDocument> document)
    : m_name(std::move(name)), m_source(std::move(source)), m_document(std::move(document))
{
}

HtmlFrame::~HtmlFrame() = default;

void HtmlFrame::setLocationHash(const QString &hash)
{
    // "#top" and "top" both become "top".
    m_hash = hash.startsWith(QLatin1Char('#')) ? hash.mid(1) : hash;
    Q_EMIT hashChanged();
}

void HtmlFrame::focus()
{
    Q_EMIT focusRequested();
}
