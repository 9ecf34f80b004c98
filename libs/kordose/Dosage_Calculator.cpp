/*
 * Computes a dose from the weight, unit, form and strength set on the object, for the factory name
 * it registers. The setters refuse unknown unit and form codes. CalculateDosage first requires
 * both codes, then rejects infinite inputs and returns a prompt for the first missing value.
 * Otherwise it converts the weight, takes milligrams per kg or per m², and divides into tablets or
 * millilitres, each step checked against the float range before formatting.
 */
#include "Dosage_Calculator.h"

#include "DosageArithmetic.h"
#include "DosageText.h"
#include "DxoError.h"

#include <cfloat>
#include <cmath>
#include <optional>

DXO_REGISTER_CLASS("KORDOSE.Dosage_Calculator", Dosage_Calculator);

namespace {

const QString Source = QStringLiteral("KORDOSE.Dosage_Calculator");

DxoError invalidCode(const QString &what)
{
    return {ErrorNumber::InvalidArgument, Source, QStringLiteral("Invalid procedure call or argument: %1").arg(what)};
}

// Not a number counts as missing too.
bool positive(double value)
{
    // NaN > 0 is false, so NaN counts as missing.
    return value > 0.0;
}

// Every value the computation reaches must fit single precision, as the calculator's numbers do.
double checked(double value)
{
    // Also true for NaN, so a NaN result throws overflow too. For example, 10 kg at a dose of 3e38
    // per 0.001 exceeds FLT_MAX.
    if (!(std::fabs(value) <= FLT_MAX))
        throw Errors::overflow(Source);
    return value;
}

}

void Dosage_Calculator::setWeightUnit(int unit)
{
    if (unit != DosageCodes::Pounds && unit != DosageCodes::Kilograms && unit != DosageCodes::Grams)
        throw invalidCode(QStringLiteral("WeightUnit %1").arg(unit));
    m_weightUnit = unit;
}

void Dosage_Calculator::setDosageForm(int form)
{
    if (form != DosageCodes::Liquid && form != DosageCodes::Tablet)
        throw invalidCode(QStringLiteral("DosageForm %1").arg(form));
    m_dosageForm = form;
}

QString Dosage_Calculator::CalculateDosage(float dose, float per, bool perSquareMetre, bool isCat)
{
    // Both codes must be set before a calculation; zero counts as not set.
    if (m_weightUnit == 0)
        throw invalidCode(QStringLiteral("WeightUnit not set"));
    if (m_dosageForm == 0)
        throw invalidCode(QStringLiteral("DosageForm not set"));

    // Inputs first: an infinite one is an overflow, one that is missing (or not a number) gets its text.
    for (float input : {m_weight, dose, per, m_tabletStrength, m_liquidAmount, m_liquidVolume}) {
        // Checked before the missing values, so an infinite input throws even when another input
        // is missing.
        if (std::isinf(input))
            throw Errors::overflow(Source);
    }
    // The prompts come in a fixed order (weight, dose, per, then the form's inputs), and only the
    // first missing one is returned.
    if (!positive(m_weight))
        return DosageText::EnterWeight;
    if (!positive(dose))
        return DosageText::EnterDose;
    if (!positive(per))
        return perSquareMetre ? DosageText::EnterSquareMetresPer : DosageText::EnterKilogramsPer;
    const bool tablet = m_dosageForm == DosageCodes::Tablet;
    // Only the inputs of the chosen form are required; a liquid ignores the tablet strength.
    if (tablet && !positive(m_tabletStrength))
        return DosageText::EnterTabletStrength;
    if (!tablet && !positive(m_liquidAmount))
        return DosageText::EnterLiquidAmount;
    if (!tablet && !positive(m_liquidVolume))
        return DosageText::EnterLiquidVolume;

    // For example, 22 pounds gives about 9.979 kg; grams are divided by 1000.
    const double kilograms = checked(DosageArithmetic::kilograms(m_weight, m_weightUnit));
    std::optional<double> bodySurface;
    double milligrams = 0;
    if (perSquareMetre) {
        // The body surface takes the place of the kilograms as the multiplier.
        bodySurface = checked(DosageArithmetic::bodySurfaceArea(kilograms, isCat));
        milligrams = checked(*bodySurface * dose / per);
    } else {
        milligrams = checked(kilograms * dose / per);
    }
    // 100 mg with 250 mg tablets gives 0.40 tablets. For a liquid, 100 mg × 5 ml / 50 mg gives 10
    // ml.
    const double count = tablet ? checked(milligrams / m_tabletStrength)
                                : checked(milligrams * m_liquidVolume / m_liquidAmount);
    return DosageText::dosage(milligrams, count, tablet ? DosageText::Form::Tablet : DosageText::Form::Liquid,
                              bodySurface);
}
