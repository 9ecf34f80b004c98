#pragma once

#include <QDateTime>
#include <QString>

// What the page-setup codes stand for on one printed page.
struct HeaderFooterContext {
    QString title;        // &w
    QString url;          // &u
    QDateTime printedAt;  // &d &D &t &T
    int page = 1;         // &p
    int pageCount = 1;    // &P
};

// A header or footer line: text before the first &b at the left, after it at the right;
// with two &b the middle part is centred.
struct HeaderFooterLine {
    QString left;
    QString center;
    QString right;

    bool operator==(const HeaderFooterLine &) const = default;
};

// Expands the page-setup codes: &w page title, &u page address, &d short date, &D long date,
// &t time, &T 24-hour time, &p page number, &P page count, && an ampersand, &b the alignment
// split. Unknown codes stay as written.
class HeaderFooterFormatter {
public:
    static HeaderFooterLine format(const QString &codes, const HeaderFooterContext &context);
};
