#pragma once

// What the main window asks of the prescription writer. It loads the writer hidden and
// calls frmInit before each showing; the main window unloads it when it closes itself.
class IPrescriptionGenerator {
public:
    virtual ~IPrescriptionGenerator() = default;

    // Refills the drug and client lists and preselects the main window's current drug
    // (its label callingGenName), or shows "Select Drug to Prescribe" while none is shown.
    virtual void frmInit() = 0;
};
