// The print library's jobs: the client information sheet and the drug information sheet.
#include "hdnBrowserForm.h"

#include "ClientSheetFragments.h"
#include "DrugPageData.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "PageFragments.h"
#include "PrescriptionSheetFragments.h"

namespace korprint {

namespace {
const QString DataSheetTitle = QStringLiteral("Veterinary Pharmaceutical Data Sheet");
}

void hdnBrowserForm::PrintCIS(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice)
{
    // Both library sheets pass this one page variant to every ClientSheetFragments builder below.
    constexpr PageVariant page = PageVariant::PrintLibrary;
    // Looked up first, so an unknown drug throws before the template is loaded or anything is
    // filled.
    const QString name = GetGenericName(drugID);
    const QString brandList = PageFragments::brandList(DrugPageData::brandNames(drugID));

    // The template must be loaded before SetDocHeader and the fills, because they write into the
    // document the view holds after navigation. A template that cannot be read throws a FileError
    // here.
    loadTemplate(QStringLiteral("prnClientInfo.htm"));
    SetDocHeader(DataSheetTitle);
    FillPracticeInfo();

    // The header and the client-information block are given the same query from the one choice.
    const ClientInfoChoice::Query query = choice.query();
    const QString grouped = ClientSheetFragments::grouped(page, DrugPageData::clientInfoRows(drugID, choice));
    HtmlDocument &document = *m_view->Document();
    document.setInnerHtml(QStringLiteral("txtClientInfoHdr"), ClientSheetFragments::header(page, name, brandList, query));
    document.setInnerHtml(QStringLiteral("txtClientInfo"), ClientSheetFragments::clientInfo(page, grouped, query));
    document.setInnerHtml(QStringLiteral("txtWashoutPeriod"),
                          ClientSheetFragments::washout(page, DrugPageData::washoutComments(drugID)));
    PrintDocument(showPrintDialog);
}

void hdnBrowserForm::PrintPrescription(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice)
{
    using F = PrescriptionSheetFragments;
    const QString name = GetGenericName(drugID);

    loadTemplate(QStringLiteral("prnPrescription.htm"));
    SetDocHeader(DataSheetTitle);
    FillPracticeInfo();

    // Unlike the client sheet, these fragments take no page variant or query; only vetComments is
    // given PrintLibrary explicitly.
    const QString grouped = F::grouped(DrugPageData::clientInfoRows(drugID, choice));
    HtmlDocument &document = *m_view->Document();
    document.setInnerHtml(QStringLiteral("txtClientInfoHdr"), F::header(name));
    document.setInnerHtml(QStringLiteral("txtClientInfo"), F::clientInfo(grouped));
    // No client, no sentence: the bold block prints empty.
    document.setInnerHtml(QStringLiteral("txtPrescription"), F::prescription({}, QString()));
    document.setInnerHtml(QStringLiteral("txtWashoutPeriodHdr"), F::washoutHeader());
    document.setInnerHtml(QStringLiteral("txtWashoutPeriod"), F::washout(DrugPageData::washoutComments(drugID)));
    // The comments header gets an empty block and the comments get an empty text, so that area is
    // left blank on this page.
    document.setInnerHtml(QStringLiteral("txtVetCommentsHdr"), F::emptyBlock());
    document.setInnerHtml(QStringLiteral("txtVetComments"), F::vetComments(PageVariant::PrintLibrary, QString()));
    PrintDocument(showPrintDialog);
}

}
