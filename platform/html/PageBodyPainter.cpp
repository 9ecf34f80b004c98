#include "PageBodyPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

namespace {

// The layout paints what touches its clip: a hair (in device pixels) inside the page, so a
// paragraph that ends or starts right on the page break is painted on its own page only.
constexpr qreal EdgeTolerance = 0.5;

// Where the block's lines are measured from, in document coordinates (frames and table cells
// included).
QPointF originOf(QTextDocument &document, const QTextBlock &block)
{
    return document.documentLayout()->blockBoundingRect(block).topLeft();
}

// A paragraph that begins above the page and runs onto it.
bool runsOntoThePage(QTextDocument &document, const QTextBlock &block, const QRectF &page)
{
    const QTextLayout *layout = block.layout();
    if (!block.isVisible() || !layout || layout->lineCount() == 0)
        return false;
    const qreal top = originOf(document, block).y();
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return top + layout->lineAt(0).y() < page.top() && top + last.y() + last.height() > page.top();
}

// What the layout paints of a paragraph (its background, its lines), but only the lines whose
// top lies on the page; the layout has moved every line that would cross the page's foot to
// the next page.
void paintLinesOnThePage(QPainter &painter, QTextDocument &document, const QTextBlock &block, const QRectF &page)
{
    const QTextLayout *layout = block.layout();
    const QPointF origin = originOf(document, block);
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter.fillRect(layout->boundingRect().translated(origin), background);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal top = origin.y() + line.y();
        if (top >= page.top() && top < page.bottom())
            line.draw(&painter, origin);
    }
}

}

void PageBodyPainter::paint(QPainter &painter, QTextDocument &document, int page)
{
    const QSizeF pageSize = document.pageSize();
    const QRectF pageRect(0, page * pageSize.height(), pageSize.width(), pageSize.height());

    // The layout skips hidden paragraphs when it paints (their layout stays as it is).
    std::vector<QTextBlock> carried;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (runsOntoThePage(document, block, pageRect))
            carried.push_back(block);
    }
    for (QTextBlock &block : carried)
        block.setVisible(false);

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageRect.adjusted(0, EdgeTolerance, 0, -EdgeTolerance);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);

    painter.setPen(context.palette.color(QPalette::Text));
    for (QTextBlock &block : carried) {
        block.setVisible(true);
        paintLinesOnThePage(painter, document, block, pageRect);
    }
}
