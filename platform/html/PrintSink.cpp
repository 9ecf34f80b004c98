#include "PrintSink.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct SinkState {
    QString pdfOverride;
    PrintSink::DialogHandler dialogHandler;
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
        return state().dialogHandler(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}

void PrintSink::setPdfOutput(const QString &path) { state().pdfOverride = path; }

QString PrintSink::pdfOutput()
{
    return state().pdfOverride.isEmpty() ? qEnvironmentVariable(PdfEnvironmentVariable) : state().pdfOverride;
}

void PrintSink::setDialogHandler(DialogHandler handler) { state().dialogHandler = std::move(handler); }

QString PrintSink::lastOutputFile() { return state().lastOutput; }

bool PrintSink::hasTarget()
{
    return !pdfOutput().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintOutcome PrintSink::print(const PaintJob &paint, Dialog dialog, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = pdfOutput();
    QString outputFile;
    if (!pdf.isEmpty()) {
        outputFile = outputFileFor(pdf);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        if (dialog == Dialog::Show && state().dialogHandler && !state().dialogHandler(printer))
            return PrintOutcome::cancelled();
    } else {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return PrintOutcome::failed(QStringLiteral("No printer is installed."));
        bool ask = dialog == Dialog::Show;
        if (!ask) {
            const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
            if (defaultPrinter.isNull())
                ask = true; // no default printer: let the user pick one rather than fail
            else
                printer.setPrinterName(defaultPrinter.printerName());
        }
        if (ask && !runDialog(printer, parent))
            return PrintOutcome::cancelled();
        if (printer.outputFormat() == QPrinter::PdfFormat)
            outputFile = printer.outputFileName();
    }
    const PrintOutcome outcome = paint(printer);
    if (outcome.printed())
        state().lastOutput = outputFile;
    return outcome;
}
