// dxo-page-pdf PAGE.htm OUT.pdf: prints the page to the PDF file; exits 1 with the reason on
// the error stream when it cannot.
#include "PagePdf.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dxo-page-pdf PAGE.htm OUT.pdf\n");
        return 2;
    }
    // A build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const PrintOutcome outcome = PagePdf::write(arguments.at(1), arguments.at(2));
    if (!outcome.printed()) {
        std::fprintf(stderr, "dxo-page-pdf: %s: %s\n", qPrintable(arguments.at(1)), qPrintable(outcome.description));
        return 1;
    }
    return 0;
}
