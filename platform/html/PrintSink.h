#pragma once

#include "PrintOutcome.h"
#include "ScopedOverride.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// Where prints go: the system printer (through the print dialog, or the default printer), or
// a PDF file. The PDF file is chosen by a PdfOutputScope (tests) or by the environment variable
// DXO_PRINT_TO_PDF (window tests, screenshots); a folder there receives numbered files.
//
// With no printer installed, or none made the default, the print dialog opens even when the
// caller asked to print at once, and it offers a PDF file: a machine without a printer can
// still print, and a print never goes to a printer nobody chose.
//
// A print is Printed only when its bytes arrived: a printer queue that is not accepting jobs
// gets none (Failed before anything is painted); a print to a printer is Printed only when
// CUPS then holds its job (found by its title, which names the document and marks this print,
// and by its owner), so a job the printing system turns down is Failed; and so is a PDF file
// that does not hold the whole document (a full disk, a device that takes nothing). The
// outcome's description names the cause.
class PrintSink {
public:
    enum class Dialog { Show, Skip };
    using PaintJob = std::function<PrintOutcome(QPrinter &)>;
    // Stands in for the print dialog, which would open over `parent`: true when the user
    // prints, false when they cancel.
    using DialogHandler = std::function<bool(QPrinter &, QWidget *parent)>;

    // The printers the system offers; `defaultName` is empty when none is the default.
    struct Printers {
        QStringList names;
        QString defaultName;
    };
    using PrinterLookup = std::function<Printers()>;

    static constexpr const char *PdfEnvironmentVariable = "DXO_PRINT_TO_PDF";

    // `documentName` names the job (and the PDF file the dialog proposes); a job for a printer
    // carries a mark after it.
    static PrintOutcome print(const PaintJob &paint, Dialog dialog, QWidget *parent = nullptr,
                              const QString &documentName = QString());

    // The PDF file (or folder) prints go to: the slot's path, else the environment variable;
    // empty for the system printer.
    static QString pdfOutput();
    // The slot of the PDF path: empty goes back to the environment variable.
    static QString &pdfOutputSlot();
    // The slot of the dialog's stand-in: empty for the real print dialog (with a PDF file: no
    // dialog at all).
    static DialogHandler &dialogHandlerSlot();
    // The slot of the printer list's source: empty for the system's printers.
    static PrinterLookup &printerLookupSlot();
    // Each puts its value in the slot for the life of the scope, then puts back the one before.
    using PdfOutputScope = ScopedOverride<QString, &pdfOutputSlot>;
    using DialogHandlerScope = ScopedOverride<DialogHandler, &dialogHandlerSlot>;
    using PrinterLookupScope = ScopedOverride<PrinterLookup, &printerLookupSlot>;
    // The PDF file the last successful print wrote, if it went to one.
    static QString lastOutputFile();
};
