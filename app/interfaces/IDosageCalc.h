#pragma once

// What the main window asks of the dosage calculator. It loads the calculator hidden and
// calls frmInit before each showing; the main window unloads it when it closes itself.
class IDosageCalc {
public:
    virtual ~IDosageCalc() = default;

    // Does nothing: the calculator keeps what the user last entered.
    virtual void frmInit() = 0;
};
