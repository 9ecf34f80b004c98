#pragma once

#include "ClientInfoChoice.h"
#include "ConsentFormFragments.h"
#include "PrintOutcome.h"
#include "PrintPane.h"

#include <QString>
#include <QWidget>

class HtmlDocument;
class HtmlView;

namespace korprint {

// The print library's own hidden print window, apart from the program's: never shown, it
// fills a template from the library's folder in its HTML view (WebBrowser3) and prints it.
// The first call of the library loads it (blank page, customizer) and it stays loaded until
// the QApplication ends, shared by every QELComPrint object.
//
// A job ends at its first error, which goes to the caller; nothing is printed then, and what
// it filled before stays in the view. Nothing is asked of the user but the print dialog.
class hdnBrowserForm : public QWidget {
    Q_OBJECT
public:
    // The window, loaded at the first use.
    static hdnBrowserForm *instance();
    // The window while it is loaded, else nullptr.
    static hdnBrowserForm *loaded();
    ~hdnBrowserForm() override;

    // The client information sheet (prnClientInfo.htm).
    void PrintCIS(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice);
    // The drug information sheet, on the prescription page (prnPrescription.htm).
    void PrintPrescription(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice);
    // The anesthesia and the off-label drug use consent forms (prnACF.htm, prnOCF.htm).
    void PrintACF(qint16 drugID, bool showPrintDialog);
    void PrintOCF(qint16 drugID, bool showPrintDialog);
    // The Proheart 6 consent form (prnPCF.htm), printed as it stands.
    void PrintPCF(bool showPrintDialog);

    HtmlView *WebBrowser3() const { return m_pane.view(); }
    // What became of the last print of this window.
    const PrintOutcome &lastPrintOutcome() const { return m_pane.lastOutcome(); }

private:
    hdnBrowserForm();

    // Loads the template from the library's folder; an error naming it when it cannot be read.
    HtmlDocument &loadTemplate(const QString &fileName);
    // A data sheet's template headed with the data sheets' title and the practice.
    HtmlDocument &openDataSheet(const QString &fileName);
    // Prints the page; header and footer of the print windows, the footer put back afterwards.
    PrintOutcome PrintDocument(bool showPrintDialog);
    // The drug's generic name; an error when no drug has that ID, so no page prints unnamed.
    QString GetGenericName(qint16 drugID);
    // A consent form headed with its title and the practice, naming the drug twice.
    void printNamedConsentForm(ConsentForm form, qint16 drugID, bool showPrintDialog);

    PrintPane m_pane;
};

}
