#pragma once

class QPainter;
class QTextDocument;

// Paints one page of a document laid out in pages (its page size set), so that the page
// carries exactly the lines that lie on it.
//
// The layout never lets a line cross a page break, but its painting of a paragraph that runs
// over one also paints the paragraph's last line above the page: clipped out of sight, yet in
// a PDF's text layer, where search and copy find it twice. Such a paragraph is painted here
// line by line instead, each line on the page its box lies on.
class PageBodyPainter {
public:
    // `page` counts from 0. The painter maps document coordinates onto the paper (the page's
    // top onto the top of the printed area) and is clipped to the page.
    static void paint(QPainter &painter, QTextDocument &document, int page);
};
