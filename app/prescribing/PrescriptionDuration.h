#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The checks of a prescription's fields before it is printed and saved, and its end date:
// the start date plus the duration, in whole days.
namespace PrescriptionDuration {

// The message for the first of the dose, frequency and duration amounts that is empty
// (a blank counts as filled; the frequency counts also while its box is hidden).
std::optional<QString> emptyFieldMessage(const QString &giveAmount, const QString &timesAmount,
                                         const QString &forAmount);

// Days in one duration unit, by the unit's exact text ("Hours" 0.041667, "Months" 31); none
// for any other text ("days", "Day").
std::optional<double> daysPerUnit(const QString &unit);

// The duration amount: a whole number or a decimal ("2", "1.5", ".5", "1."), or a fraction of
// two of them ("3/2"; parts after a second "/" are left out). None for anything else: an empty
// side ("1/", "/2"), a zero divisor, a lone ".", a sign, letters or other pasted text.
std::optional<double> amount(const QString &text);

// Rounds to the nearest whole number, a half to the even one (0.5 → 0, 1.5 → 2, 2.5 → 2).
double roundHalfEven(double value);

struct EndDate {
    enum class Refusal { None, Unit, Amount, TooLate };
    Refusal refusal = Refusal::None;
    QDate date; // valid only without a refusal
};

// start + round-half-even(days per unit × amount) days; refused when the unit is not one of
// the list, the amount is not a number, or the end date would fall after 31 December 9999.
EndDate endDate(const QDate &start, const QString &amountText, const QString &unit);

// The three lines the refusal shows (joined by CR LF); dates in the short form of `locale`.
QString refusalMessage(EndDate::Refusal refusal, const QLocale &locale = QLocale());

}
