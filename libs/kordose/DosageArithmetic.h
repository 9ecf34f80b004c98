#pragma once

// The arithmetic of a dosage, in double precision.
namespace DosageArithmetic {

constexpr double KilogramsPerPound = 0.45359237;
constexpr double GramsPerKilogram = 1000.0;
// K of the body-surface formula: BSA (m²) = K × kg^(2/3) / 100.
constexpr double DogSurfaceConstant = 10.1;
constexpr double CatSurfaceConstant = 10.0;

// The weight in kilograms of `weight` in the unit code (DosageCodes).
double kilograms(double weight, int unitCode);
// The body surface in square metres of a patient of `kilograms`.
double bodySurfaceArea(double kilograms, bool isCat);

}
