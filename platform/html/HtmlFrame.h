#pragma once

#include <QObject>
#include <QString>

#include <memory>

class HtmlDocument;

// One frame of a frameset page: its own document, the anchor its pane scrolls to, and the
// focus that makes it the part a print takes.
class HtmlFrame : public QObject {
    Q_OBJECT
public:
    HtmlFrame(QString name, QString source, std::shared_ptr<HtmlDocument> document);
    ~HtmlFrame() override;

    std::shared_ptr<HtmlDocument> Document() const { return m_document; }
    QString name() const { return m_name; }
    QString source() const { return m_source; }

    // location.hash: the anchor name, with or without its "#".
    void setLocationHash(const QString &hash);
    QString locationHash() const { return m_hash; }

    // The frame window's focus: the next print of the view prints this frame.
    void focus();

Q_SIGNALS:
    void hashChanged();
    void focusRequested();

private:
    QString m_name;
    QString m_source;
    std::shared_ptr<HtmlDocument> m_document;
    QString m_hash;
};
