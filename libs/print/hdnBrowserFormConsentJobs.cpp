// The print library's consent forms: the anesthesia and off-label forms headed and naming the
// drug, the Proheart 6 form as its template stands. Nothing is asked before them.
#include "hdnBrowserForm.h"

#include "HtmlDocument.h"
#include "HtmlView.h"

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
    loadTemplate(ConsentFormFragments::templateFile(form));
    SetDocHeader(ConsentFormFragments::title(form));
    FillPracticeInfo();
    HtmlDocument &document = *m_view->Document();
    document.setInnerHtml(QStringLiteral("DrugName"), ConsentFormFragments::drugName(name));
    document.setInnerHtml(QStringLiteral("DrugName2"), ConsentFormFragments::drugName2(name));
    PrintDocument(showPrintDialog);
}

}
