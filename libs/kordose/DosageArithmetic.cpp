/*
 * Converts a patient's weight to kilograms, and derives the body surface from kilograms with a dog
 * or cat constant.
 */
#include "DosageArithmetic.h"

#include "IDosage_Calculator.h"

#include <cmath>

namespace DosageArithmetic {

double kilograms(double weight, int unitCode)
{
    switch (unitCode) {
    case DosageCodes::Pounds:
        return weight * KilogramsPerPound;
    case DosageCodes::Grams:
        return weight / GramsPerKilogram;
    // Any other code is taken as kilograms already.
    default:
        return weight;
    }
}

double bodySurfaceArea(double kilograms, bool isCat)
{
    const double k = isCat ? CatSurfaceConstant : DogSurfaceConstant;
    // cbrt(kg²) is kg^(2/3); a 10 kg dog gives 10.1 × 4.642 / 100 ≈ 0.469 m².
    return k * std::cbrt(kilograms * kilograms) / 100.0;
}

}
