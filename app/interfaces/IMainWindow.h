#pragma once

#include <QString>

// What the other windows ask of the main window (QELInterfaceMain). A window finds it with
// Forms::loaded<IMainWindow>() or is handed it, and calls it inside its own guarded handler.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;

    // The drug on show (the hidden labels callingDrugID and callingGenName): none until the
    // first drug is shown; then its ID and its generic name.
    virtual bool hasCurrentDrug() const = 0;
    virtual qint16 currentDrugId() const = 0;
    virtual QString currentDrugName() const = 0;

    // Shows a drug by its generic name; fromHistory is true only for the Back and Forward
    // buttons, every other display joins the history. A display that fails (a name the drug
    // database lacks) raises its error and leaves the window as it was.
    virtual void ShowDrugByGeneric_Name(const QString &genericName, bool fromHistory = false) = 0;
    // Empties the client / patient search box and refills it from the client database (after
    // a client or patient was saved); its errors reach the caller.
    virtual void refreshClientPatientSearchBy() = 0;
};
