#pragma once

#include <QString>

#include <optional>

// The texts the dosage component returns, one format in the C locale (a point before the
// decimals, no group separators, whatever the user's locale):
//
//   "Dose: 99.79 mg = 0.40 tablet(s)"                     per kg, tablets
//   "Dose: 99.79 mg = 9.98 ml"                            per kg, liquid
//   "Dose: 46.94 mg = 0.19 tablet(s) (BSA 0.469 m²)"      per m², with the body surface used
//
// Milligrams, tablets and millilitres have two decimals, the body surface three; a value
// below 1 gets as many more decimals as it takes to show two significant digits, so that a
// microgram or nanogram dose never reads 0.00 ("0.050 mg", "0.0000050 mg"). When a value
// needed for the computation is missing (0 or less) the text says what to enter instead.
namespace DosageText {

enum class Form { Tablet, Liquid };

// `value` (not negative) with at least `minimumDecimals` decimals, more below 1 as above.
QString number(double value, int minimumDecimals);

// The dosage: `milligrams` in all, `count` tablets or millilitres, and the body surface when
// the dose was per square metre.
QString dosage(double milligrams, double count, Form form, std::optional<double> bodySurface);

// What to enter before a dosage can be computed.
extern const QString EnterWeight;
extern const QString EnterDose;
extern const QString EnterKilogramsPer;
extern const QString EnterSquareMetresPer;
extern const QString EnterTabletStrength;
extern const QString EnterLiquidAmount;
extern const QString EnterLiquidVolume;

}
