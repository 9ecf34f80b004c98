#pragma once

#include <QString>

// What the main window asks of the print preview (frmPrintPreview): load it, run one job,
// then show it modally. After PrintCIS the hidden label lblCancel reads "Cancel" when the
// user cancelled the print options; the main window then unloads the preview instead.
class IPrintPreview {
public:
    virtual ~IPrintPreview() = default;

    // The client information sheet, after asking for the animal size and type.
    virtual void PrintCIS(qint16 drugID, const QString &drugName) = 0;
    // "AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES" for the drug.
    virtual void PrintACF(qint16 drugID, const QString &drugName) = 0;
    // "AUTHORIZATION FOR OFF LABEL DRUG USE" for the drug.
    virtual void PrintOCF(qint16 drugID, const QString &drugName) = 0;
    // The Proheart 6 consent form.
    virtual void PrintPCF() = 0;
    // The caption of the hidden label lblCancel.
    virtual QString lblCancel() const = 0;

    static inline const QString CancelCaption = QStringLiteral("Cancel");
};
