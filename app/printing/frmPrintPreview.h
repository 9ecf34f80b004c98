#pragma once

#include "ClientInfoChoice.h"
#include "ClientInfoOptionOpener.h"
#include "IPrintPreview.h"
#include "PrintOutcome.h"
#include "PrintPane.h"

#include <QDialog>
#include <QString>

#include <optional>

class HtmlView;
class QPushButton;

// "Print Preview": one printed page, filled for the drug on display by one of its jobs, shown
// before it is printed. The main window loads it, runs one job and shows it modally; after the
// client information sheet it reads lblCancel first and unloads the preview instead of showing
// it when the user cancelled the print options. "Print" prints the page as the hidden print
// window prints (UseDefaultPrinter decides the print dialog) and leaves the preview open.
// Closing it ends the preview; the main window then unloads it, so the next one loads afresh.
//
// The jobs fill the hidden print window's templates but print nothing; they ask nothing
// before the page (no question about a client information sheet).
class frmPrintPreview : public QDialog, public IPrintPreview, public ClientInfoOptionOpener {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget *parent = nullptr);
    ~frmPrintPreview() override;

    QString lblCancel() const override { return ClientInfoOptionOpener::lblCancel(); }

    // The client information sheet (prnClientInfo.htm) after its options, in the preview's
    // fonts and spacing; the client and patient lines of a loaded prescription writer always
    // follow the rows. A cancel leaves the page as far as it was filled.
    void PrintCIS(qint16 drugID, const QString &genName) override;
    // The anesthesia and off-label drug use consent forms, headed and naming the drug.
    void PrintACF(qint16 drugID, const QString &genName) override;
    void PrintOCF(qint16 drugID, const QString &genName) override;
    // The Proheart 6 consent form as its template stands.
    void PrintPCF() override;

    HtmlView *WebBrowser3() const { return m_pane.view(); }
    // What became of the last "Print".
    const PrintOutcome &lastPrintOutcome() const { return m_pane.lastOutcome(); }

private:
    // Runs the option dialog for this preview; its answer, or nothing when the user cancelled.
    std::optional<ClientInfoChoice> askClientInfoChoice();
    // The Click of "Print".
    PrintOutcome PrintDocument();

    PrintPane m_pane;
    QPushButton *m_hPrint;
};
