// The print library's jobs: the client information sheet and the drug information sheet.
#include "KorprintBrowserForm.h"

#include "DrugPageData.h"
#include "DrugSheetValues.h"
#include "PageFragments.h"
#include "SheetFiller.h"

namespace korprint {

void hdnBrowserForm::PrintCIS(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice)
{
    const QString name = GetGenericName(drugID);
    const QString brandList = PageFragments::brandList(DrugPageData::brandNames(drugID));
    HtmlDocument &document = openDataSheet(SheetFiller::ClientSheetTemplate);
    // No prescription writer here: no client or patient lines.
    SheetFiller(document).fillClientSheet(PageVariant::PrintLibrary, DrugSheetValues::read(drugID, name, choice),
                                          brandList, WriterTexts{});
    PrintDocument(showPrintDialog);
}

void hdnBrowserForm::PrintPrescription(qint16 drugID, bool showPrintDialog, const ClientInfoChoice &choice)
{
    const QString name = GetGenericName(drugID);
    HtmlDocument &document = openDataSheet(SheetFiller::PrescriptionTemplate);
    SheetFiller(document).fillDrugInfoSheet(DrugSheetValues::read(drugID, name, choice));
    PrintDocument(showPrintDialog);
}

}
