// The print library's consent forms: the anesthesia and off-label forms headed and naming the
// drug, the Proheart 6 form as its template stands. Nothing is asked before them.
#include "KorprintBrowserForm.h"

#include "PracticeInfo.h"
#include "SheetFiller.h"

namespace korprint {

void hdnBrowserForm::PrintACF(qint16 drugID, bool showPrintDialog)
{
    printNamedConsentForm(ConsentForm::Anesthesia, drugID, showPrintDialog);
}

void hdnBrowserForm::PrintOCF(qint16 drugID, bool showPrintDialog)
{
    printNamedConsentForm(ConsentForm::OffLabel, drugID, showPrintDialog);
}

void hdnBrowserForm::PrintPCF(bool showPrintDialog)
{
    hide();
    loadTemplate(ConsentFormFragments::templateFile(ConsentForm::Proheart));
    PrintDocument(showPrintDialog);
}

void hdnBrowserForm::printNamedConsentForm(ConsentForm form, qint16 drugID, bool showPrintDialog)
{
    const QString name = GetGenericName(drugID);
    hide();
    HtmlDocument &document = loadTemplate(ConsentFormFragments::templateFile(form));
    SheetFiller(document).fillConsentForm(form, PracticeInfo::read(), name);
    PrintDocument(showPrintDialog);
}

}
