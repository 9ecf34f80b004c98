#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

// A window type of the help book: the window's title, home page and size.
struct HelpWindowType {
    QString name;
    QString title;
    QString home;
    QSize size;
};

struct HelpContentsEntry {
    QString title;
    QString page; // empty for a book that only groups entries
    QList<HelpContentsEntry> children;
};

struct HelpIndexEntry {
    QString keyword;
    QString page;
};

// The help book: an XML manifest (the file the program knows as its help file, "dxo.chm")
// naming the window types, the contents tree, the index and the topic numbers over a folder
// of HTML pages beside it.
//
//   <helpbook title="DXO Help" pages="help">
//     <window name="Main" title="DXO Help" home="welcome.htm" width="960" height="680"/>
//     <contents><book title="…"><topic title="…" page="drug_search.htm"/></book></contents>
//     <index><keyword text="brand name" page="drug_search.htm"/></index>
//     <aliases><alias id="1000" page="drug_search.htm"/></aliases>
//   </helpbook>
class HelpManifest {
public:
    // An error (DxoError) when the file cannot be read or is not a help book.
    static HelpManifest load(const QString &path);

    QString path() const { return m_path; }
    QString title() const { return m_title; }
    QString pagesFolder() const { return m_pagesFolder; }
    const QList<HelpWindowType> &windows() const { return m_windows; }
    // The window type of that name (letter case ignored), else the first one.
    HelpWindowType window(const QString &name) const;
    const QList<HelpContentsEntry> &contents() const { return m_contents; }
    const QList<HelpIndexEntry> &index() const { return m_index; }
    QString pageForTopicId(int id) const { return m_aliases.value(id); }

    // The file of a page ("drug_search.htm", "sub/x.htm#part") inside the pages folder; empty
    // when the page does not exist or lies outside that folder.
    QString pageFile(const QString &page) const;

private:
    QString m_path;
    QString m_title;
    QString m_pagesFolder;
    QList<HelpWindowType> m_windows;
    QList<HelpContentsEntry> m_contents;
    QList<HelpIndexEntry> m_index;
    QMap<int, QString> m_aliases;
};
