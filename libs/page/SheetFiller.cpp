/*
 * Writes sheet fragments into the named elements of a loaded HTML template, one setInnerHtml call
 * per element. The client sheet uses ClientSheetFragments, driven by the page variant and the
 * choice's query. Both prescription-template sheets share fillPrescriptionTemplate and differ only
 * in the comment blocks written after it. The filler keeps no state beyond the referenced
 * document, which must outlive it.
 */
#include "SheetFiller.h"

#include "ClientSheetFragments.h"
#include "HtmlDocument.h"
#include "PageFragments.h"
#include "PrescriptionSheetFragments.h"

namespace {

// The elements both data sheets fill; the others are named where they are filled.
const QString ClientInfoHeader = QStringLiteral("txtClientInfoHdr");
const QString ClientInfo = QStringLiteral("txtClientInfo");
const QString Washout = QStringLiteral("txtWashoutPeriod");
const QString VetComments = QStringLiteral("txtVetComments");

}

SheetFiller::SheetFiller(HtmlDocument &document)
    : m_document(document)
{
}

void SheetFiller::set(const QString &id, const QString &fragment)
{
    m_document.setInnerHtml(id, fragment);
}

void SheetFiller::fillHead(const QString &title, const PracticeInfo &practice)
{
    set(QStringLiteral("DocHeader"), PageFragments::docHeader(title));
    set(QStringLiteral("PracticeInfo"), PageFragments::practiceInfo(practice));
}

void SheetFiller::fillClientSheet(PageVariant variant, const DrugSheetValues &drug, const QString &brandList,
                                  const WriterTexts &writer)
{
    using F = ClientSheetFragments;
    const ClientInfoChoice::Query query = drug.choice.query();
    // The writer's client and patient lines are appended to the grouped rows before the block is
    // set, so where they land depends on both the variant and the query.
    const QString grouped = F::withClientLines(variant, F::grouped(variant, drug.clientInfoRows),
                                               F::clientPatientLines(writer.client, writer.patient), query);
    set(ClientInfoHeader, F::header(variant, drug.genericName, brandList, query));
    set(ClientInfo, F::clientInfo(variant, grouped, query));
    set(Washout, F::washout(variant, drug.washoutComments));
}

void SheetFiller::fillPrescriptionTemplate(const DrugSheetValues &drug, const WriterTexts &writer)
{
    using F = PrescriptionSheetFragments;
    set(ClientInfoHeader, F::header(drug.genericName));
    set(ClientInfo, F::clientInfo(F::grouped(drug.clientInfoRows)));
    set(QStringLiteral("txtPrescription"),
        F::prescription(F::clientPatientLines(writer.client, writer.patient), writer.prescription));
    set(QStringLiteral("txtWashoutPeriodHdr"), F::washoutHeader());
    set(Washout, F::washout(drug.washoutComments));
}

void SheetFiller::fillPrescriptionSheet(const DrugSheetValues &drug, const WriterTexts &writer)
{
    // The comments are written after the shared fill; with PrintWindow, vetComments escapes them
    // and sets them in bold instead of emptying the block.
    fillPrescriptionTemplate(drug, writer);
    set(VetComments, PrescriptionSheetFragments::vetComments(PageVariant::PrintWindow, writer.comments));
}

void SheetFiller::fillDrugInfoSheet(const DrugSheetValues &drug)
{
    // No client, no sentence: the bold block prints empty.
    fillPrescriptionTemplate(drug, WriterTexts{});
    set(QStringLiteral("txtVetCommentsHdr"), PrescriptionSheetFragments::emptyBlock());
    set(VetComments, PrescriptionSheetFragments::vetComments(PageVariant::PrintLibrary, QString()));
}

void SheetFiller::fillConsentForm(ConsentForm form, const PracticeInfo &practice, const QString &genericName)
{
    // Forms that are not filled return before any element is touched, leaving the template as it
    // was loaded.
    if (!ConsentFormFragments::isFilled(form))
        return;
    fillHead(ConsentFormFragments::title(form), practice);
    set(QStringLiteral("DrugName"), ConsentFormFragments::drugName(genericName));
    set(QStringLiteral("DrugName2"), ConsentFormFragments::drugName2(genericName));
}
