/*
 * Registers, once, the window class that Forms hands out for each area interface.
 */
#include "InterfaceWindows.h"

#include "DosageCalc.h"
#include "Forms.h"
#include "InteractionMatrix.h"
#include "PrescriptionGenerator.h"
#include "frmCIPrintOption.h"
#include "frmDevedudezazurChart.h"
#include "frmInteractionWarning.h"
#include "frmManageClients.h"
#include "frmPrintPreview.h"
#include "hdnBrowserForm.h"

namespace InterfaceWindows {

// Each serve call pairs one interface with the window class Forms creates for it, so this must run
// before any Forms lookup by interface.
void serveAll()
{
    Forms::serve<IChartWindow, frmDevedudezazurChart>();
    Forms::serve<IClientInfoPrintOption, frmCIPrintOption>();
    Forms::serve<IClientManager, frmManageClients>();
    Forms::serve<IDosageCalc, DosageCalc>();
    Forms::serve<IInteractionMatrix, InteractionMatrix>();
    Forms::serve<IInteractionWarning, frmInteractionWarning>();
    Forms::serve<IPrescriptionGenerator, PrescriptionGenerator>();
    Forms::serve<IPrintPreview, frmPrintPreview>();
    Forms::serve<IPrintWindow, hdnBrowserForm>();
}

}
