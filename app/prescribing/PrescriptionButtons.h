#pragma once

#include <QString>

// What the prescription writer's frequency unit does to the row of boxes around it, and which
// of its buttons can be used, worked out without the window.

// The frequency and duration row for a frequency unit: "As Needed" and "Once" hide "every"
// and the frequency amount; "Once" also reads "repeat in" and moves the duration boxes 480
// twips right. Lengths are in twips (DesignScale); the row stands 210 twips further right than
// first drawn, so the frequency box holds "As Needed".
struct FrequencyLayout {
    bool everyShown;          // Label4 and txtTimesAmount
    QString durationCaption;  // Label5
    int durationCaptionWidth; // Label5
    int forAmountLeft;        // txtForAmount
    int forUnitsLeft;         // cmbForUnits
    static constexpr int DurationCaptionLeft = 6090;
    static constexpr int DurationCaptionTop = 4125;

    static FrequencyLayout forUnit(const QString &frequencyUnit);
};

// Which buttons may be pressed. Those not named here (the dosage calculator, the interaction
// matrix, a new client and help) never are disabled.
struct PrescriptionButtonStates {
    bool drugButtons;   // Command1, Command2, Command5, Command7, Command8, Command9
    bool printAndSave;  // Command4: a drug and a picked client with one of its patients

    static PrescriptionButtonStates forChoice(bool drugChosen, bool clientChosen, bool validPatient);
};
