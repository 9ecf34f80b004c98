#include "PrintSink.h"

#include "CupsDestination.h"
#include "CupsJobs.h"
#include "PdfFileCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct SinkState {
    QString pdfOutput;
    PrintSink::DialogHandler dialogHandler;
    PrintSink::PrinterLookup printerLookup;
    QString lastOutput;
};

SinkState &state()
{
    static SinkState s;
    return s;
}

// A folder receives dxo-print-001.pdf, dxo-print-002.pdf, ...
QString outputFileFor(const QString &target)
{
    if (!QFileInfo(target).isDir())
        return target;
    const QDir dir(target);
    for (int n = 1;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("dxo-print-%1.pdf").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool runDialog(QPrinter &printer, QWidget *parent)
{
    if (state().dialogHandler)
        return state().dialogHandler(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// A document painted to a file counts as printed only when the file holds all of it.
PrintOutcome wholeFile(const QString &outputFile)
{
    if (const std::optional<QString> incomplete = PdfFileCheck::incomplete(outputFile))
        return PrintOutcome::failed(*incomplete);
    return PrintOutcome::done();
}

PrintSink::Printers installedPrinters()
{
    if (state().printerLookup)
        return state().printerLookup();
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

}

QString PrintSink::pdfOutput()
{
    return state().pdfOutput.isEmpty() ? qEnvironmentVariable(PdfEnvironmentVariable) : state().pdfOutput;
}

QString &PrintSink::pdfOutputSlot() { return state().pdfOutput; }

PrintSink::DialogHandler &PrintSink::dialogHandlerSlot() { return state().dialogHandler; }

PrintSink::PrinterLookup &PrintSink::printerLookupSlot() { return state().printerLookup; }

QString PrintSink::lastOutputFile() { return state().lastOutput; }

PrintOutcome PrintSink::print(const PaintJob &paint, Dialog dialog, QWidget *parent, const QString &documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!documentName.isEmpty())
        printer.setDocName(documentName);
    const QString pdf = pdfOutput();
    QString outputFile;
    if (!pdf.isEmpty()) {
        outputFile = outputFileFor(pdf);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        if (dialog == Dialog::Show && state().dialogHandler && !state().dialogHandler(printer, parent))
            return PrintOutcome::cancelled();
    } else {
        const Printers installed = installedPrinters();
        bool ask = dialog == Dialog::Show;
        if (installed.names.isEmpty()) {
            // Only a file to print to: the dialog offers it, and the user names it.
            printer.setOutputFormat(QPrinter::PdfFormat);
            ask = true;
        } else if (!ask) {
            if (installed.defaultName.isEmpty())
                ask = true; // no default printer: let the user pick one
            else
                printer.setPrinterName(installed.defaultName);
        }
        if (ask && !runDialog(printer, parent))
            return PrintOutcome::cancelled();
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            outputFile = printer.outputFileName();
            if (outputFile.isEmpty())
                return PrintOutcome::failed(QStringLiteral("No file was chosen to print to."));
        }
    }
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
    QString title;
    int highestJobIdBefore = 0;
    if (toPrinter) {
        // A queue that takes no jobs gets none: nothing is painted for it.
        const CupsDestination::Readiness ready = CupsDestination::readiness(printer.printerName());
        if (ready.refusal)
            return PrintOutcome::failed(*ready.refusal);
        // The job's title tells it apart from this user's other jobs, and the highest job id
        // before the print from earlier jobs.
        title = CupsJobs::jobTitle(documentName);
        printer.setDocName(title);
        highestJobIdBefore = ready.highestJobId;
    } else {
        outputFile = printer.outputFileName(); // as the dialog left it
    }
    PrintOutcome outcome = paint(printer);
    if (outcome.printed()) {
        // Qt hands the job to CUPS when the painter ends.
        outcome = toPrinter ? CupsDestination::outcome(printer.printerName(), title, highestJobIdBefore)
                            : wholeFile(outputFile);
    }
    if (outcome.printed())
        state().lastOutput = outputFile;
    return outcome;
}
