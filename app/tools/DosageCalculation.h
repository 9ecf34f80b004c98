#pragma once

#include <QString>

// What the calculator's boxes and options hold when "Calculate Dosage" is pressed: the eight
// number boxes as typed, the divisor of each amount's unit list (1 mg, 1000 mcg, 1000000 ng)
// and the options chosen.
struct DosageEntries {
    QString weight;
    QString liquidAmount;
    QString liquidPer;
    QString tablet;
    QString dosageKg;
    QString dosagePerKg;
    QString dosageM2;
    QString dosagePerM2;

    double liquidAmountDivisor = 1;
    double tabletDivisor = 1;
    double dosageKgDivisor = 1;
    double dosageM2Divisor = 1;

    int weightUnit = 1;      // DosageCodes: 1 pounds, 2 kilograms, 3 grams
    bool liquid = false;     // else tablet
    bool perSquareMetre = false; // else per kg
    bool isCat = false;      // the cat box is checked (counts only per square metre)
};

// One calculation: the boxes read into single-precision numbers, handed to a new dosage
// component (created by its identifier) and its text returned unchanged.
namespace DosageCalculation {

inline const QString ComponentId = QStringLiteral("KORDOSE.Dosage_Calculator");

// A number box's value in milligrams (or its plain number with divisor 1): `emptyValue` for
// an exactly empty text, else the text read with a point whatever the locale, divided by
// `divisor` in double precision. A number beyond single precision raises the overflow error
// (6), a text that is no number (".") the type-mismatch error (13).
float readBox(const QString &text, float emptyValue, double divisor = 1);

// True for a text that is not empty and still no number (a box holding only ".").
bool holdsNoNumber(const QString &text);

// What to enter in the first box, in reading order, that holds no number (whatever mode is
// chosen: a box the mode does not use is read too), in the component's words for that value
// missing; empty when every box holds a number or nothing.
QString noNumberMessage(const DosageEntries &entries);

// Reads the eight boxes in their fixed order, then asks the component. A box that holds no
// number ends the calculation with noNumberMessage() before any component is made. Errors of
// the boxes (overflow), of creating the component and of the component reach the caller.
QString run(const DosageEntries &entries);

}
