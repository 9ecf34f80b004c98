/*
 * Holds the prompt texts for missing inputs and formats the numbers and the dose line the
 * calculator returns.
 */
#include "DosageText.h"

#include <algorithm>
#include <cmath>

namespace DosageText {

const QString EnterWeight = QStringLiteral("Cannot calculate: enter the patient's weight (more than 0).");
const QString EnterDose = QStringLiteral("Cannot calculate: enter the dosage (more than 0).");
const QString EnterKilogramsPer = QStringLiteral("Cannot calculate: enter the kg the dosage is per (more than 0).");
const QString EnterSquareMetresPer =
    QStringLiteral("Cannot calculate: enter the m\u00B2 the dosage is per (more than 0).");
const QString EnterTabletStrength = QStringLiteral("Cannot calculate: enter the tablet strength (more than 0).");
const QString EnterLiquidAmount =
    QStringLiteral("Cannot calculate: enter the amount of drug in the liquid (more than 0).");
const QString EnterLiquidVolume =
    QStringLiteral("Cannot calculate: enter the ml of liquid that hold the amount (more than 0).");

QString number(double value, int minimumDecimals)
{
    int decimals = minimumDecimals;
    // Zero and values of 1 or more keep the minimum decimals.
    if (value > 0.0 && value < 1.0) {
        // The first significant digit stands at decimal -floor(log10(value)); one more after it.
        const int significant = static_cast<int>(-std::floor(std::log10(value))) + 1;
        decimals = std::max(decimals, significant);
    }
    // QString::number always writes the C locale.
    return QString::number(value, 'f', decimals);
}

QString dosage(double milligrams, double count, Form form, std::optional<double> bodySurface)
{
    // Milligrams and the tablet or millilitre count both get at least two decimals.
    QString text = QStringLiteral("Dose: ") + number(milligrams, 2) + QStringLiteral(" mg = ") + number(count, 2)
                   + (form == Form::Tablet ? QStringLiteral(" tablet(s)") : QStringLiteral(" ml"));
    // Present only for a per-square-metre dose, shown with at least three decimals.
    if (bodySurface)
        text += QStringLiteral(" (BSA ") + number(*bodySurface, 3) + QStringLiteral(" m\u00B2)");
    return text;
}

}
