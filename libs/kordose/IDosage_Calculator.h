#pragma once

#include <QString>

// The codes the dosage calculator passes.
namespace DosageCodes {
// WeightUnit
constexpr int Pounds = 1;
constexpr int Kilograms = 2;
constexpr int Grams = 3;
// DosageForm
constexpr int Liquid = 1;
constexpr int Tablet = 2;
}

// The dosage-calculation component: the calculator sets the patient's weight and the form the
// drug comes in, then asks for the dosage of a dose per kilogram of body weight or per square
// metre of body surface. Amounts are milligrams, volumes millilitres.
class IDosage_Calculator {
public:
    virtual ~IDosage_Calculator() = default;

    // In the unit of WeightUnit.
    virtual void setWeight(float weight) = 0;
    // DosageCodes::Pounds, Kilograms or Grams; any other code is refused with an error.
    virtual void setWeightUnit(int unit) = 0;
    // DosageCodes::Liquid or Tablet; any other code is refused with an error.
    virtual void setDosageForm(int form) = 0;
    // Milligrams per tablet.
    virtual void setTabletStrength(float milligrams) = 0;
    // Milligrams in LiquidVolume millilitres of the liquid.
    virtual void setLiquidAmount(float milligrams) = 0;
    virtual void setLiquidVolume(float millilitres) = 0;

    // `dose` milligrams per `per` kilograms of body weight, or per `per` square metres of body
    // surface when perSquareMetre (isCat then picks the cats' surface formula). Returns the
    // text the calculator shows: the dosage, or what must be entered before one can be
    // computed. A result too large for a single-precision number raises the overflow error.
    virtual QString CalculateDosage(float dose, float per, bool perSquareMetre, bool isCat) = 0;
};
