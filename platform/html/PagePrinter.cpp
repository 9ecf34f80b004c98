/*
 * Prints a text document page by page. The margins come from the page setup, and each page has
 * header and footer bands of 8-point Arial at its top and bottom. Between them, a clone of the
 * document laid out at the printer's resolution fills the body. The painter is shifted for each
 * page so that page's slice of the document lands in the body rectangle, then PageBodyPainter
 * paints it. Failing to open the printer, fit the body, start a page or finish gives a failed
 * outcome.
 */
#include "PagePrinter.h"

#include "HeaderFooterFormatter.h"
#include "PageBodyPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace {

void paintLine(QPainter &painter, const QRectF &rect, const HeaderFooterLine &line)
{
    // All three parts are drawn in the same rectangle with different alignments, so long parts can
    // overlap.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, line.left);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, line.center);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, line.right);
}

}

PrintOutcome PagePrinter::print(QPrinter &printer, const QTextDocument &document, const PageSetupValues &setup,
                                const QString &title, const QString &url, const QDateTime &printedAt)
{
    printer.setFullPage(false);
    printer.setPageMargins(setup.marginsInches, QPageLayout::Inch);
    // A name already given stays: the print sink names a printer's job so that it can find it.
    if (!title.isEmpty() && printer.docName().isEmpty())
        printer.setDocName(title);

    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return PrintOutcome::failed(QStringLiteral("The printer \"%1\" could not be opened.").arg(target));
    }
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.setPen(Qt::black);

    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    // The band is one line of the header font and the gap half of it. With a band of 100 device
    // pixels, the body starts at 150 and is the page height less 300.
    const qreal band = painter.fontMetrics().height();
    const qreal gap = band / 2;
    const QRectF headerRect(0, 0, page.width(), band);
    const QRectF footerRect(0, page.height() - band, page.width(), band);
    const QRectF body(0, band + gap, page.width(), page.height() - 2 * (band + gap));
    // The body must exceed one band in each direction.
    if (body.height() <= band || body.width() <= band) {
        painter.end();
        return PrintOutcome::failed(QStringLiteral("The page margins leave no room to print on."));
    }

    // Laid out for the printer itself, so fonts and pictures keep their size at its resolution.
    std::unique_ptr<QTextDocument> laidOut(document.clone());
    laidOut->setBaseUrl(document.baseUrl());
    // The paint device is set before the page size, so pagination uses the printer's metrics.
    laidOut->documentLayout()->setPaintDevice(&printer);
    laidOut->setPageSize(body.size());
    const int pageCount = laidOut->pageCount();

    HeaderFooterContext context{title, url, printedAt, 1, pageCount};
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return PrintOutcome::failed(QStringLiteral("The printer refused page %1.").arg(i + 1));
        }
        context.page = i + 1;
        paintLine(painter, headerRect, HeaderFooterFormatter::format(setup.header, context));
        paintLine(painter, footerRect, HeaderFooterFormatter::format(setup.footer, context));

        painter.save();
        // With body top 150 and body height 1000, page 2 translates by 150 - 2000. Document y 2000
        // then lands at 150, and the clip keeps document y 2000 to 3000.
        painter.translate(body.left(), body.top() - i * body.height());
        painter.setClipRect(QRectF(0, i * body.height(), body.width(), body.height()));
        PageBodyPainter::paint(painter, *laidOut, i);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return PrintOutcome::failed(QStringLiteral("The printer reported an error."));
    return PrintOutcome::done();
}
