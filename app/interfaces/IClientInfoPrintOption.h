#pragma once

// The client-information option dialog (frmCIPrintOption). The print windows of its own area
// open it; after Continue it stays loaded for the next print, so the main window unloads it
// when it closes itself. Nothing more is asked of it from outside its area.
class IClientInfoPrintOption {
public:
    virtual ~IClientInfoPrintOption() = default;
};
