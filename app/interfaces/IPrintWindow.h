#pragma once

#include <QString>

class QWidget;

// What the other windows ask of the hidden print window (hdnBrowserForm). A print button
// loads it and calls one job; the main window unloads it when it closes itself.
//
// Every job takes the drug's ID and generic name and the caller: the empty text for the main
// window, "pg" for the prescription writer (whose client and patient the job may then print).
class IPrintWindow {
public:
    virtual ~IPrintWindow() = default;

    static inline const QString WriterCaller = QStringLiteral("pg");

    // The window whose button starts the next job: the job's question, option dialog, print
    // dialog and messages open over it. Every caller names itself before each job; nullptr
    // leaves them over no window.
    virtual void setStartingWindow(QWidget *window) = 0;

    // Asks for the animal size and type, then prints the drug's client information sheet;
    // nothing is printed when the user cancels the options.
    virtual void PrintCIS(qint16 drugID, const QString &drugName, const QString &caller) = 0;
    // Asks for the animal size and type (the writer's patient preselected), then prints the
    // prescription of the prescription writer for the drug. True only when the page was
    // printed: a cancelled option or print dialog, or a failed print, gives false.
    virtual bool PrintPrescription(qint16 drugID, const QString &drugName) = 0;
    // The consent forms: anesthesia, off-label use, Proheart 6, and the Recuvyra document.
    virtual void PrintACF(qint16 drugID, const QString &drugName, const QString &caller) = 0;
    virtual void PrintOCF(qint16 drugID, const QString &drugName, const QString &caller) = 0;
    virtual void PrintPCF(qint16 drugID, const QString &drugName, const QString &caller) = 0;
    virtual void PrintRecuvyra(qint16 drugID, const QString &drugName, const QString &caller) = 0;
};
