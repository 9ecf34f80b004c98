/*
 * Fills the page held in a print pane. Templates come from the program folder, and data sheets get
 * the practice heading first. The client sheet and consent forms then get their drug, practice and
 * writer values through the sheet filler.
 */
#include "PrintPage.h"

#include "DrugPageData.h"
#include "DrugSheetValues.h"
#include "Forms.h"
#include "HtmlView.h"
#include "IPrescriptionWriterState.h"
#include "PageFragments.h"
#include "PracticeInfo.h"
#include "PrintPane.h"
#include "ProgramFolder.h"
#include "SheetFiller.h"

namespace PrintPage {

HtmlDocument &loadTemplate(PrintPane &pane, const QString &fileName)
{
    return pane.loadTemplate(ProgramFolder::filePath(fileName));
}

HtmlDocument &openDataSheet(PrintPane &pane, const QString &fileName)
{
    HtmlDocument &document = loadTemplate(pane, fileName);
    SheetFiller(document).fillHead(SheetFiller::DataSheetTitle, PracticeInfo::read());
    return document;
}

WriterTexts writerTexts()
{
    IPrescriptionWriterState *writer = Forms::loaded<IPrescriptionWriterState>();
    if (!writer || !writer->PGIsOpen())
        return {};
    return {writer->clientText(), writer->patientText(), writer->prescriptionText(), writer->vetComments()};
}

bool fillClientSheet(PrintPane &pane, PageVariant variant, qint16 drugID, const QString &genName,
                     const ChoiceQuestion &ask)
{
    // The brands are read before the template loads, so a failing brand query leaves the pane as
    // it was.
    const QString brandList = PageFragments::brandList(DrugPageData::brandNames(drugID));
    openDataSheet(pane, SheetFiller::ClientSheetTemplate);
    // The heading is already on the page when `ask` runs, so a cancel leaves a headed but
    // otherwise unfilled sheet.
    const std::optional<ClientInfoChoice> choice = ask();
    if (!choice)
        return false;
    // The page as the view holds it once the dialog has closed.
    const DrugSheetValues drug = DrugSheetValues::read(drugID, genName, *choice);
    SheetFiller(*pane.view()->Document()).fillClientSheet(variant, drug, brandList, writerTexts());
    return true;
}

void fillConsentForm(PrintPane &pane, ConsentForm form, const QString &genName)
{
    HtmlDocument &document = loadTemplate(pane, ConsentFormFragments::templateFile(form));
    // A form that is not filled stays exactly as its template file holds it.
    if (ConsentFormFragments::isFilled(form))
        SheetFiller(document).fillConsentForm(form, PracticeInfo::read(), genName);
}

}
