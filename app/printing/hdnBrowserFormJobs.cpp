// The print jobs of the hidden print window: the client information sheet and the prescription.
#include "hdnBrowserForm.h"

#include "DrugSheetValues.h"
#include "HtmlView.h"
#include "PrintPage.h"
#include "SheetFiller.h"

void hdnBrowserForm::PrintCIS(qint16 drugID, const QString &genName, const QString &caller)
{
    // The writer's client and patient print whoever started the sheet.
    const bool filled = PrintPage::fillClientSheet(m_pane, PageVariant::PrintWindow, drugID, genName,
                                                   [&] { return askClientInfoChoice(caller == WriterCaller); });
    if (filled)
        PrintDocument();
}

bool hdnBrowserForm::PrintPrescription(qint16 drugID, const QString &genName)
{
    PrintPage::openDataSheet(m_pane, SheetFiller::PrescriptionTemplate);
    // The writer's patient is preselected whichever of its buttons started the printout.
    const std::optional<ClientInfoChoice> choice = askClientInfoChoice(true);
    if (!choice)
        return false;
    // The prescription as the writer's boxes hold it now.
    SheetFiller(*WebBrowser3()->Document())
        .fillPrescriptionSheet(DrugSheetValues::read(drugID, genName, *choice), PrintPage::writerTexts());
    // Print-and-save stores the prescription only when it was printed.
    return PrintDocument().printed();
}
