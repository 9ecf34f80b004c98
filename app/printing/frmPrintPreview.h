#pragma once

#include "ClientInfoChoice.h"
#include "IClientInfoOptionOpener.h"
#include "IPrintPreview.h"
#include "PrintOutcome.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class BrowserCustomizer;
class HtmlView;
class QLabel;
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
class frmPrintPreview : public QDialog, public IPrintPreview, public IClientInfoOptionOpener {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget *parent = nullptr);
    ~frmPrintPreview() override;

    // The option dialog's last answer: "Large", "Small" or "Both", and the type or "".
    QString CIPrnMode() const { return m_ciPrnMode; }
    void setCIPrnMode(const QString &size) override { m_ciPrnMode = size; }
    QString CIAnType() const { return m_ciAnType; }
    void setCIAnType(const QString &type) override { m_ciAnType = type; }
    QString lblCancel() const override;
    void setLblCancel(const QString &caption) override;

    // The client information sheet (prnClientInfo.htm) after its options, in the preview's
    // fonts and spacing; the client and patient lines of a loaded prescription writer always
    // follow the rows. A cancel leaves the page as far as it was filled.
    void PrintCIS(qint16 drugID, const QString &genName) override;
    // The anesthesia and off-label drug use consent forms, headed and naming the drug.
    void PrintACF(qint16 drugID, const QString &genName) override;
    void PrintOCF(qint16 drugID, const QString &genName) override;
    // The Proheart 6 consent form as its template stands.
    void PrintPCF() override;

    HtmlView *WebBrowser3() const { return m_view; }
    // What became of the last "Print".
    const PrintOutcome &lastPrintOutcome() const { return m_lastOutcome; }

private:
    // What Load does: a blank page and a fresh customizer.
    void Load();
    // Runs the option dialog for this preview; its answer, or nothing when the user cancelled.
    std::optional<ClientInfoChoice> askClientInfoChoice();
    // The Click of "Print".
    PrintOutcome PrintDocument();

    HtmlView *m_view;
    QPushButton *m_hPrint;
    QLabel *m_lblCancel;
    std::unique_ptr<BrowserCustomizer> m_customizer;
    QString m_ciPrnMode;
    QString m_ciAnType;
    PrintOutcome m_lastOutcome;
};
