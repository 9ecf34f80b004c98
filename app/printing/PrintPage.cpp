#include "PrintPage.h"

#include "DrugPageData.h"
#include "DxoError.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "IPrescriptionWriterState.h"
#include "PageFragments.h"
#include "PracticeInfo.h"
#include "ProgramFolder.h"

namespace PrintPage {

void loadTemplate(HtmlView &view, const QString &fileName)
{
    const QString path = ProgramFolder::filePath(fileName);
    view.Navigate2(path);
    if (view.navigationFailed())
        throw DxoError(ErrorNumber::FileError, QStringLiteral("DXO"),
                       QStringLiteral("The print template %1 cannot be read.").arg(path));
}

void SetDocHeader(HtmlView &view, const QString &title)
{
    view.Document()->setInnerHtml(QStringLiteral("DocHeader"), PageFragments::docHeader(title));
}

void FillPracticeInfo(HtmlView &view)
{
    view.Document()->setInnerHtml(QStringLiteral("PracticeInfo"), PageFragments::practiceInfo(PracticeInfo::read()));
}

ClientPatientLines clientSheetLines()
{
    IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>();
    if (!writer || !writer->PGIsOpen())
        return {};
    return ClientSheetFragments::clientPatientLines(writer->clientText(), writer->patientText());
}

void fillClientInfo(HtmlView &view, PageVariant variant, qint16 drugID, const QString &genName,
                    const QString &brandList, const ClientInfoChoice &choice, const ClientPatientLines &lines)
{
    using F = ClientSheetFragments;
    const ClientInfoChoice::Query query = choice.query();
    const QString grouped =
        F::withClientLines(variant, F::grouped(variant, DrugPageData::clientInfoRows(drugID, choice)), lines, query);

    HtmlDocument &document = *view.Document();
    document.setInnerHtml(QStringLiteral("txtClientInfoHdr"), F::header(variant, genName, brandList, query));
    document.setInnerHtml(QStringLiteral("txtClientInfo"), F::clientInfo(variant, grouped, query));
    document.setInnerHtml(QStringLiteral("txtWashoutPeriod"),
                          F::washout(variant, DrugPageData::washoutComments(drugID)));
}

void fillConsentForm(HtmlView &view, ConsentForm form, const QString &genName)
{
    loadTemplate(view, ConsentFormFragments::templateFile(form));
    if (!ConsentFormFragments::isFilled(form))
        return;
    SetDocHeader(view, ConsentFormFragments::title(form));
    FillPracticeInfo(view);
    HtmlDocument &document = *view.Document();
    document.setInnerHtml(QStringLiteral("DrugName"), ConsentFormFragments::drugName(genName));
    document.setInnerHtml(QStringLiteral("DrugName2"), ConsentFormFragments::drugName2(genName));
}

}
