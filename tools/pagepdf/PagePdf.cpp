/*
 * Loads an HTML file, prints it to Letter pages with the default margin on each side and the
 * page's title, and writes it to a ".part" file beside the target. That file replaces the PDF only
 * after printing succeeds. Load errors, print failures and a failed rename come back as a failed
 * PrintOutcome.
 */
#include "PagePdf.h"

#include "DxoError.h"
#include "HtmlDocument.h"
#include "PagePrinter.h"
#include "PageSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

PrintOutcome PagePdf::write(const QString &htmlPath, const QString &pdfPath)
{
    std::shared_ptr<HtmlDocument> page;
    try {
        page = HtmlDocument::fromFile(htmlPath);
    } catch (const DxoError &error) {
        return PrintOutcome::failed(error.description());
    }
    QTextDocument document;
    // The trailing slash makes relative links and images resolve inside the HTML file's folder.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(htmlPath).absolutePath() + QLatin1Char('/')));
    document.setHtml(page->toHtml());

    const QString partial = pdfPath + QStringLiteral(".part");
    QFile::remove(partial);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial);
    printer.setPageSize(QPageSize(QPageSize::Letter));

    const double margin = PageSetup::parseInches(PageSetup::DefaultMargin);
    const PageSetupValues setup{QString(), QString(), QMarginsF(margin, margin, margin, margin)};
    const PrintOutcome outcome = PagePrinter::print(printer, document, setup, page->title(), QString());
    if (!outcome.printed()) {
        QFile::remove(partial);
        return outcome;
    }
    // QFile::rename never overwrites, so any earlier PDF goes first.
    QFile::remove(pdfPath);
    if (!QFile::rename(partial, pdfPath)) {
        QFile::remove(partial);
        return PrintOutcome::failed(QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(pdfPath)));
    }
    return outcome;
}
