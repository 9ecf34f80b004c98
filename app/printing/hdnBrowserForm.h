#pragma once

#include "ClientInfoChoice.h"
#include "ClientInfoOptionOpener.h"
#include "ConsentFormFragments.h"
#include "IPrintWindow.h"
#include "PrintOutcome.h"
#include "PrintPane.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class HtmlView;
class QPushButton;

// The hidden print window: never shown, it fills a print template from the program folder in
// its HTML view (WebBrowser3) and prints it. The client-information option dialog answers it
// through CIPrnMode, CIAnType and the hidden label lblCancel.
//
// Templates load synchronously. A job whose option dialog is cancelled puts the window back as
// a fresh Load leaves it, rather than unloading the window it runs in.
class hdnBrowserForm : public QWidget, public IPrintWindow, public ClientInfoOptionOpener {
    Q_OBJECT
public:
    explicit hdnBrowserForm(QWidget *parent = nullptr);
    ~hdnBrowserForm() override;

    void setStartingWindow(QWidget *window) override { m_startingWindow = window; }

    // The client information sheet (prnClientInfo.htm).
    void PrintCIS(qint16 drugID, const QString &genName, const QString &caller) override;
    // The prescription printout (prnPrescription.htm).
    bool PrintPrescription(qint16 drugID, const QString &genName) override;

    // The consent forms (prnACF.htm, prnOCF.htm, prnPCF.htm), each after offering the drug's
    // client information sheet; a cancel in the sheet's options ends only the sheet.
    void PrintACF(qint16 drugID, const QString &genName, const QString &caller) override;
    void PrintOCF(qint16 drugID, const QString &genName, const QString &caller) override;
    void PrintPCF(qint16 drugID, const QString &genName, const QString &caller) override;
    // Tells the user to print the Recuvyra consent form from the PDF application, then opens the
    // program folder's RecuvyraRISKMAP.pdf there; says so when the file is missing or nothing
    // opened it. None of the arguments is read.
    void PrintRecuvyra(qint16 drugID, const QString &genName, const QString &caller) override;

    HtmlView *WebBrowser3() const { return m_pane.view(); }
    // What became of the last print of this window.
    const PrintOutcome &lastPrintOutcome() const { return m_pane.lastOutcome(); }

private:
    // Back to the state of a fresh Load: blank page, empty cancel caption, no answer kept.
    void resetAsFreshLoad();
    // Prints the page; header and footer of the print windows, the footer put back afterwards.
    PrintOutcome PrintDocument();
    // Runs the option dialog; its answer, or nothing when the user cancelled (the window is
    // then reset).
    std::optional<ClientInfoChoice> askClientInfoChoice(bool writerRun);
    // Offers the client information sheet, then prints the consent form.
    void printConsentForm(ConsentForm form, qint16 drugID, const QString &genName, const QString &caller);

    PrintPane m_pane;
    QPushButton *m_hPrint;
    QPointer<QWidget> m_startingWindow;
};
