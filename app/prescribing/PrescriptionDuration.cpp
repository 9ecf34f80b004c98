/*
 * Validates the dose, frequency and duration fields and works out the end date. The duration text
 * is parsed, multiplied by the unit's day factor, rounded half to even and added to the start
 * date. Each failure is reported as a refusal, which refusalMessage turns into text.
 */
#include "PrescriptionDuration.h"

#include "ShortDate.h"

#include <QRegularExpression>

#include <cmath>

namespace PrescriptionDuration {

namespace {
const QDate LastDate(9999, 12, 31);
const QString CrLf = QStringLiteral("\r\n");
const QString CannotCalculate = QStringLiteral("Prescription 'end date' can not be calculated.");

std::optional<double> decimal(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}

std::optional<QString> emptyFieldMessage(const QString &giveAmount, const QString &timesAmount,
                                         const QString &forAmount)
{
    // Checked in field order, so only the first empty field is reported.
    if (giveAmount.isEmpty())
        return QStringLiteral("The dosage amount field is empty. Please be sure to fill out all fields.");
    if (timesAmount.isEmpty())
        return QStringLiteral("The frequency field is empty. Please be sure to fill out all fields.");
    if (forAmount.isEmpty())
        return QStringLiteral("The time period field is empty. Please be sure to fill out all fields.");
    return std::nullopt;
}

std::optional<double> daysPerUnit(const QString &unit)
{
    // Written to six places, as the prescriptions already stored were computed.
    static const std::pair<const char *, double> factors[] = {
        {"Minutes", 0.000694}, {"Hours", 0.041667}, {"Days", 1}, {"Weeks", 7}, {"Months", 31}, {"Years", 365}};
    for (const auto &[name, days] : factors) {
        // Compared exactly, case included.
        if (unit == QLatin1String(name))
            return days;
    }
    return std::nullopt;
}

std::optional<double> amount(const QString &text)
{
    if (!text.contains(QLatin1Char('/')))
        return decimal(text);
    // Only the first two parts are read: "1/2/3" gives 0.5, and "3/0" gives none.
    const QStringList parts = text.split(QLatin1Char('/'));
    const auto numerator = decimal(parts.at(0));
    const auto denominator = decimal(parts.at(1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return *numerator / *denominator;
}

double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5)
        return down;
    if (fraction > 0.5)
        return down + 1;
    // An exact half goes to the even neighbour: 2.5 floors to 2, which is even, so 2; 3.5 gives 4.
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

EndDate endDate(const QDate &start, const QString &amountText, const QString &unit)
{
    // The unit is checked before the amount, so a bad unit is the refusal reported when both are
    // wrong.
    const auto factor = daysPerUnit(unit);
    if (!factor)
        return {EndDate::Refusal::Unit, {}};
    const auto duration = amount(amountText);
    if (!duration)
        return {EndDate::Refusal::Amount, {}};
    // "Hours" and "36": 0.041667 × 36 = 1.500012, just over a half, so 2 days.
    const double days = roundHalfEven(*factor * *duration);
    // Compared as numbers first, so that no count of days overflows on its way to a date.
    if (!start.isValid() || days > static_cast<double>(start.daysTo(LastDate)))
        return {EndDate::Refusal::TooLate, {}};
    // days is whole, not negative and within range here, so the cast keeps its value.
    return {EndDate::Refusal::None, start.addDays(static_cast<qint64>(days))};
}

QString refusalMessage(EndDate::Refusal refusal, const QLocale &locale)
{
    switch (refusal) {
    case EndDate::Refusal::Unit:
        return CannotCalculate + CrLf + QStringLiteral("It is most likely because of an invalid unit to calculate against.")
            + CrLf + QStringLiteral("Please select one of the valid values from the drop down box.");
    case EndDate::Refusal::Amount:
        return CannotCalculate + CrLf + QStringLiteral("The time period is not a number.") + CrLf
            + QStringLiteral("Please enter a whole number, a decimal or a fraction, such as 10, 1.5 or 1/2.");
    case EndDate::Refusal::TooLate:
        return CannotCalculate + CrLf
            + QStringLiteral("The end date would fall after %1.").arg(ShortDate::format(LastDate, locale)) + CrLf
            + QStringLiteral("Please enter a shorter time period.");
    case EndDate::Refusal::None:
        break;
    }
    // Refusal::None has no message and gives an empty string.
    return {};
}

}
