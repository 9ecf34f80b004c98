#pragma once

#include "PrintOutcome.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Where prints go: the system printer (through the print dialog, or the default printer), or
// a PDF file. The PDF file is chosen by setPdfOutput (tests) or by the environment variable
// DXO_PRINT_TO_PDF (window tests, screenshots, machines without a printer); a folder there
// receives numbered files.
class PrintSink {
public:
    enum class Dialog { Show, Skip };
    using PaintJob = std::function<PrintOutcome(QPrinter &)>;
    // Stands in for the print dialog: true when the user prints, false when they cancel.
    using DialogHandler = std::function<bool(QPrinter &)>;

    static constexpr const char *PdfEnvironmentVariable = "DXO_PRINT_TO_PDF";

    static PrintOutcome print(const PaintJob &paint, Dialog dialog, QWidget *parent = nullptr);

    // A printer or a PDF file is there to print to.
    static bool hasTarget();

    // "" goes back to the environment variable, then to the system printer.
    static void setPdfOutput(const QString &path);
    static QString pdfOutput();
    // nullptr goes back to the real print dialog (with a PDF file: no dialog at all).
    static void setDialogHandler(DialogHandler handler);
    // The PDF file the last successful print wrote, if it went to one.
    static QString lastOutputFile();
};
