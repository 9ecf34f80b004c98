/*
 * Sends the prescription sheet to the job a scope installed, or else to the hidden print window
 * with `startingWindow` as the window its dialogs open over.
 */
#include "PrescriptionPrint.h"

#include "Forms.h"
#include "IPrintWindow.h"

namespace PrescriptionPrint {

Job &installed()
{
    static Job job;
    return job;
}

bool print(QWidget *startingWindow, qint16 drugID, const QString &genName)
{
    if (installed())
        return installed()(drugID, genName);
    IPrintWindow *printer = Forms::get<IPrintWindow>();
    printer->setStartingWindow(startingWindow);
    return printer->PrintPrescription(drugID, genName);
}

}
