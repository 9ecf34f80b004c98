#pragma once

#include "KorprintError.h"
#include "ObjectFactory.h"

#include <QString>

// KORPRINT's printing class for other programs ("KORPRINT.QELComPrint"): prints, for one drug
// given by its ID, the client information sheet, the drug information sheet (the prescription
// page without a prescription) and the consent forms, filled from the drug database, the
// practice information of the user's settings and the templates beside the library. It keeps
// no state; every object of the program shares the library's one hidden print window.
//
// - Calls only on the thread of the program's QApplication; one call at a time (a call while
//   another waits in its print dialog is refused).
// - `showPrintDialog` true shows the print dialog, false prints on the default printer (with
//   no printer installed, or none made the default, the dialog opens all the same); the
//   setting UseDefaultPrinter is not read. DXO_PRINT_TO_PDF sends the pages to a PDF file.
// - Every failure reaches the caller as a DxoError: the library's own (KorprintError) or that
//   of the component that failed (settings store, drug database, template); nothing is printed
//   then. A print command that fails or is disabled is shown in a message box titled
//   "KORPRINT" and the call returns normally.
// - The drug database is the program folder's: a program outside it sets DXO_HOME to the
//   folder of the library (libraryFolder()).
class QELComPrint : public FactoryObject {
public:
    // The client information sheet. With an `animalType` ("Cats", as the drug database names
    // it) the texts of that type, the general ones of `animalSize` ("Small", "Large") and those
    // for every size, headed by the brand names; with none, `animalSize` "Small", "Large" or
    // "Both" (exactly) chooses the texts, and any other size is an argument error.
    void PrintClientInfo(qint16 Index, bool showPrintDialog, const QString &animalType = QString(),
                         const QString &animalSize = QString());
    // The drug information sheet: the client information chosen as above on the prescription
    // page, with empty prescription and comment blocks and the washout period.
    void PrintDrugInfo(qint16 Index, bool showPrintDialog, const QString &animalType = QString(),
                       const QString &animalSize = QString());
    void PrintAnesthesiaConsentForm(qint16 Index, bool showPrintDialog);
    void PrintOffLabelConsentForm(qint16 Index, bool showPrintDialog);
    // The Proheart 6 consent form, printed as its template stands.
    void PrintProheartConsentForm(bool showPrintDialog);

    // The folder the library was loaded from, where its templates lie.
    static QString libraryFolder();
};
