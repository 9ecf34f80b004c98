#pragma once

#include "ErrorBoundary.h"
#include "Forms.h"
#include "IClientListHost.h"

// How the client and patient editors end, shared by both.
namespace ClientEditorClosing {

// A save that closes the editor: the opener's lists and the main window's client search show
// the change.
void refreshAfterSave(IClientListHost *opener);

// The editor is closing: it unloads itself and has its opener show its lists afresh.
template <typename Editor>
void unloadAndRefresh(IClientListHost *opener)
{
    Forms::unload<Editor>();
    if (opener)
        ErrorBoundary::run([opener] { opener->PopulateCombos(); });
}

}
