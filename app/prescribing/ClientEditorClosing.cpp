/*
 * After a closing save, refreshes the opener's lists, and also the main window's client search
 * when that window is loaded.
 */
#include "ClientEditorClosing.h"

#include "IMainWindow.h"

namespace ClientEditorClosing {

void refreshAfterSave(IClientListHost *opener)
{
    if (opener)
        opener->PopulateCombos();
    if (IMainWindow *main = Forms::loaded<IMainWindow>())
        main->refreshClientPatientSearchBy();
}

}
