#include "PrescriptionButtons.h"

FrequencyLayout FrequencyLayout::forUnit(const QString &frequencyUnit)
{
    if (frequencyUnit == QLatin1String("Once"))
        return {false, QStringLiteral("repeat in"), 855, 6720, 7800};
    if (frequencyUnit == QLatin1String("As Needed"))
        return {false, QStringLiteral("for"), 375, 6240, 7320};
    return {true, QStringLiteral("for"), 375, 6240, 7320};
}

PrescriptionButtonStates PrescriptionButtonStates::forChoice(bool drugChosen, bool clientChosen, bool validPatient)
{
    return {drugChosen, drugChosen && clientChosen && validPatient};
}
