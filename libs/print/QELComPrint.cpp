/*
 * Forwards each call of the registered class to the one hidden print window. Every method first
 * holds a CallGuard for the whole call; the two client-information methods then turn the type and
 * size strings into a ClientInfoChoice, and only after that is the window asked to print. An error
 * thrown by any of these steps leaves the method and reaches the caller.
 */
#include "QELComPrint.h"

#include "CallGuard.h"
#include "ClientInfoArguments.h"
#include "KorprintBrowserForm.h"
#include "LibraryFolder.h"

DXO_REGISTER_CLASS("KORPRINT.QELComPrint", QELComPrint);

using korprint::hdnBrowserForm;

void QELComPrint::PrintClientInfo(qint16 Index, bool showPrintDialog, const QString &animalType,
                                  const QString &animalSize)
{
    const korprint::CallGuard call;
    // Checking the arguments only after the guard is built means a refusal by the guard comes
    // before any argument error.
    const ClientInfoChoice choice = korprint::clientInfoChoice(animalType, animalSize);
    hdnBrowserForm::instance()->PrintCIS(Index, showPrintDialog, choice);
}

void QELComPrint::PrintDrugInfo(qint16 Index, bool showPrintDialog, const QString &animalType,
                                const QString &animalSize)
{
    const korprint::CallGuard call;
    const ClientInfoChoice choice = korprint::clientInfoChoice(animalType, animalSize);
    hdnBrowserForm::instance()->PrintPrescription(Index, showPrintDialog, choice);
}

void QELComPrint::PrintAnesthesiaConsentForm(qint16 Index, bool showPrintDialog)
{
    const korprint::CallGuard call;
    hdnBrowserForm::instance()->PrintACF(Index, showPrintDialog);
}

void QELComPrint::PrintOffLabelConsentForm(qint16 Index, bool showPrintDialog)
{
    const korprint::CallGuard call;
    hdnBrowserForm::instance()->PrintOCF(Index, showPrintDialog);
}

void QELComPrint::PrintProheartConsentForm(bool showPrintDialog)
{
    const korprint::CallGuard call;
    hdnBrowserForm::instance()->PrintPCF(showPrintDialog);
}

QString QELComPrint::libraryFolder()
{
    return korprint::LibraryFolder::path();
}
