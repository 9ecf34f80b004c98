// The print jobs of the hidden print window: the client information sheet and the prescription.
#include "hdnBrowserForm.h"

#include "ClientSheetFragments.h"
#include "DrugPageData.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "IPrescriptionWriterState.h"
#include "PageFragments.h"
#include "PrescriptionSheetFragments.h"
#include "PrintPage.h"

namespace {

using PrintPage::DataSheetTitle;

// The prescription writer while it is loaded (PGIsOpen), else nothing.
IPrescriptionWriterState *openWriter()
{
    IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>();
    return writer && writer->PGIsOpen() ? writer : nullptr;
}

}

void hdnBrowserForm::PrintCIS(qint16 drugID, const QString &genName, const QString &caller)
{
    constexpr PageVariant page = PageVariant::PrintWindow;
    const QString brandList = PageFragments::brandList(DrugPageData::brandNames(drugID));
    // The writer's client and patient, whoever started the sheet.
    const ClientPatientLines lines = PrintPage::clientSheetLines();

    loadTemplate(PrintPage::ClientSheetTemplate);
    SetDocHeader(DataSheetTitle);
    FillPracticeInfo();

    const std::optional<ClientInfoChoice> choice = askClientInfoChoice(caller == WriterCaller);
    if (!choice)
        return;
    PrintPage::fillClientInfo(*m_view, page, drugID, genName, brandList, *choice, lines);
    PrintDocument();
}

bool hdnBrowserForm::PrintPrescription(qint16 drugID, const QString &genName)
{
    using F = PrescriptionSheetFragments;
    ClientPatientLines lines;
    if (IPrescriptionWriterState *writer = openWriter())
        lines = F::clientPatientLines(writer->clientText(), writer->patientText());

    loadTemplate(QStringLiteral("prnPrescription.htm"));
    SetDocHeader(DataSheetTitle);
    FillPracticeInfo();

    // The writer's patient is preselected whichever of its buttons started the printout.
    const std::optional<ClientInfoChoice> choice = askClientInfoChoice(true);
    if (!choice)
        return false;
    const QString grouped = F::grouped(DrugPageData::clientInfoRows(drugID, *choice));

    // The prescription as the writer's boxes hold it now.
    QString sentence;
    QString comments;
    if (IPrescriptionWriterState *writer = openWriter()) {
        sentence = writer->prescriptionText();
        comments = writer->vetComments();
    }

    HtmlDocument &document = *m_view->Document();
    document.setInnerHtml(QStringLiteral("txtClientInfoHdr"), F::header(genName));
    document.setInnerHtml(QStringLiteral("txtClientInfo"), F::clientInfo(grouped));
    document.setInnerHtml(QStringLiteral("txtPrescription"), F::prescription(lines, sentence));
    document.setInnerHtml(QStringLiteral("txtVetComments"), F::vetComments(PageVariant::PrintWindow, comments));
    document.setInnerHtml(QStringLiteral("txtWashoutPeriodHdr"), F::washoutHeader());
    document.setInnerHtml(QStringLiteral("txtWashoutPeriod"), F::washout(DrugPageData::washoutComments(drugID)));
    // Print-and-save stores the prescription only when it was printed.
    return PrintDocument().printed();
}
