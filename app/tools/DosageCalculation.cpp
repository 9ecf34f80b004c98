/*
 * Turns the texts of the calculator's eight number boxes into single-precision amounts and hands
 * them to a dosage component. run() first asks noNumberMessage() whether any box holds text that
 * is no number, and returns that message if one does. Otherwise each box goes through readBox()
 * with its own empty default and unit divisor. A new component then gets the weight, the chosen
 * form's values and one of the two dosages, and its CalculateDosage text is returned. readBox()
 * throws errors tagged with the source "DXO".
 */
#include "DosageCalculation.h"

#include "DosageText.h"
#include "DxoError.h"
#include "IDosage_Calculator.h"
#include "ObjectFactory.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <utility>

namespace DosageCalculation {

namespace {
const QString Source = QStringLiteral("DXO");
}

bool holdsNoNumber(const QString &text)
{
    // Matches the whole text only: digits with an optional point and more digits, or a point
    // followed by digits; so "1.", ".5" and "12" are numbers and "." is not.
    static const QRegularExpression number(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return !text.isEmpty() && !number.match(text).hasMatch();
}

QString noNumberMessage(const DosageEntries &entries)
{
    // In reading order; each box is named by the text the component gives when that value is
    // missing, so the user reads one wording for an empty and for a pointless box.
    const std::pair<const QString *, const QString *> boxes[] = {
        {&entries.weight, &DosageText::EnterWeight},
        {&entries.liquidAmount, &DosageText::EnterLiquidAmount},
        {&entries.liquidPer, &DosageText::EnterLiquidVolume},
        {&entries.tablet, &DosageText::EnterTabletStrength},
        {&entries.dosageKg, &DosageText::EnterDose},
        {&entries.dosagePerKg, &DosageText::EnterKilogramsPer},
        {&entries.dosageM2, &DosageText::EnterDose},
        {&entries.dosagePerM2, &DosageText::EnterSquareMetresPer},
    };
    // The first box found wins, so the order of the table decides which message the user sees when
    // several boxes hold only a point.
    for (const auto &[text, message] : boxes) {
        if (holdsNoNumber(*text))
            return *message;
    }
    return {};
}

float readBox(const QString &text, float emptyValue, double divisor)
{
    // An empty box returns its default before the divisor applies: an empty tablet box is 1
    // whatever its unit.
    if (text.isEmpty())
        return emptyValue;
    if (holdsNoNumber(text))
        throw Errors::typeMismatch(Source);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    // Digits with one point can only fail by their size.
    if (!ok || !std::isfinite(value))
        throw Errors::overflow(Source);
    // For example, 500 typed with the list whose divisor is 1000 becomes 0.5.
    const double inUnits = value / divisor;
    // The negated comparison also sends NaN to overflow; the value read is never negative, because
    // the pattern allows no sign.
    if (!(inUnits <= FLT_MAX))
        throw Errors::overflow(Source);
    return static_cast<float>(inUnits);
}

QString run(const DosageEntries &entries)
{
    const QString noNumber = noNumberMessage(entries);
    if (!noNumber.isEmpty())
        return noNumber;
    const float weight = readBox(entries.weight, 0);
    const float liquidAmount = readBox(entries.liquidAmount, 1, entries.liquidAmountDivisor);
    const float liquidPer = readBox(entries.liquidPer, 0);
    const float tablet = readBox(entries.tablet, 1, entries.tabletDivisor);
    const float dosageKg = readBox(entries.dosageKg, 0, entries.dosageKgDivisor);
    const float dosagePerKg = readBox(entries.dosagePerKg, 1);
    const float dosageM2 = readBox(entries.dosageM2, 0, entries.dosageM2Divisor);
    const float dosagePerM2 = readBox(entries.dosagePerM2, 1);

    auto component = ObjectFactory::createAs<IDosage_Calculator>(ComponentId);
    component->setWeight(weight);
    component->setWeightUnit(entries.weightUnit);
    if (entries.liquid) {
        component->setDosageForm(DosageCodes::Liquid);
        component->setLiquidAmount(liquidAmount);
        component->setLiquidVolume(liquidPer);
    } else {
        component->setDosageForm(DosageCodes::Tablet);
        component->setTabletStrength(tablet);
    }
    // Only the per-square-metre call passes the cat box; the per-kilogram call always passes
    // false, false.
    if (entries.perSquareMetre)
        return component->CalculateDosage(dosageM2, dosagePerM2, true, entries.isCat);
    return component->CalculateDosage(dosageKg, dosagePerKg, false, false);
}

}
