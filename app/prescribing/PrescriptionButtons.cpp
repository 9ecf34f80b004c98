/*
 * Maps a frequency unit to its row layout, and the chosen drug, client and patient to which
 * buttons are enabled.
 */
#include "PrescriptionButtons.h"

FrequencyLayout FrequencyLayout::forUnit(const QString &frequencyUnit)
{
    if (frequencyUnit == QLatin1String("Once"))
        return {false, QStringLiteral("repeat in"), 855, 6960, 7860};
    if (frequencyUnit == QLatin1String("As Needed"))
        return {false, QStringLiteral("for"), 375, 6480, 7380};
    return {true, QStringLiteral("for"), 375, 6480, 7380};
}

// Print & Save needs all three; the drug buttons need only the drug.
PrescriptionButtonStates PrescriptionButtonStates::forChoice(bool drugChosen, bool clientChosen, bool validPatient)
{
    return {drugChosen, drugChosen && clientChosen && validPatient};
}
