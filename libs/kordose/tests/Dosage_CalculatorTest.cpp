/*
 * Tests the dosage calculator component through its interface, together with DosageText::number
 * and DosageArithmetic::bodySurfaceArea. The helpers tablets and liquid make a new component for
 * each call, set the weight, unit, form and that form's quantities, then return the text of
 * CalculateDosage. Most tests are tables of cases whose texts must match exactly. The chart test
 * checks every row of the dog and cat tables in bsachart.htm from the source tree. The error tests
 * catch DxoError and check its number and source. The locale test changes the default QLocale and
 * restores it at its end.
 */
#include "DosageArithmetic.h"
#include "DosageText.h"
#include "DxoError.h"
#include "IDosage_Calculator.h"
#include "ObjectFactory.h"
#include "ScopedTestEnvironment.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace DosageCodes;

// The caller owns the returned object. Each helper call makes its own, so no setting from an
// earlier case carries over.
std::unique_ptr<IDosage_Calculator> component()
{
    // Created as the calculator creates it: by identifier, letter case ignored.
    return ObjectFactory::createAs<IDosage_Calculator>(QStringLiteral("kordose.dosage_calculator"));
}

// A weight together with the DosageCodes weight unit it is given in.
struct Patient {
    float weight;
    int unit;
};

// Tablet form: mg = kg × dose ÷ per (or BSA × dose ÷ per when perM2), then tablets = mg ÷
// strength. For DogInPounds, 10 mg per 1 kg and 250 mg tablets: 22 × 0.45359237 = 9.979 kg, giving
// 99.79 mg and 0.40 tablets.
QString tablets(Patient patient, float dose, float per, bool perM2, bool cat, float strength)
{
    auto calculator = component();
    calculator->setWeight(patient.weight);
    calculator->setWeightUnit(patient.unit);
    calculator->setDosageForm(Tablet);
    calculator->setTabletStrength(strength);
    return calculator->CalculateDosage(dose, per, perM2, cat);
}

// Liquid form: amount milligrams in volume millilitres, so ml = mg × volume ÷ amount. With 50 mg
// in 5 ml, 99.79 mg gives 9.98 ml.
QString liquid(Patient patient, float dose, float per, bool perM2, bool cat, float amount, float volume)
{
    auto calculator = component();
    calculator->setWeight(patient.weight);
    calculator->setWeightUnit(patient.unit);
    calculator->setDosageForm(Liquid);
    calculator->setLiquidAmount(amount);
    calculator->setLiquidVolume(volume);
    return calculator->CalculateDosage(dose, per, perM2, cat);
}

// The 22 lb dog of the examples, in each unit.
const Patient DogInPounds{22.0f, Pounds};
// 22 lb × 0.45359237 = 9.97903214 kg, or 9979.03214 g, so all three patients weigh the same in
// kilograms.
const Patient DogInKilograms{9.97903214f, Kilograms};
const Patient DogInGrams{9979.03214f, Grams};

TEST(Dosage_Calculator, DosesPerKilogramInEachWeightUnitAndForm)
{
    struct Case {
        const char *name;
        QString result;
        const char *expected;
    };
    // Worked values. Per 2 kg halves 99.79 to 49.90. 20 kg × 25 mg = 500 mg ÷ 250 = 2.00 tablets.
    // 9.979 kg × 0.005 mg = 0.0499 mg, shown as 0.050, and ÷ 250 = 0.0001996, shown as 0.00020.
    const Case cases[] = {
        {"pounds, tablet", tablets(DogInPounds, 10, 1, false, false, 250), "Dose: 99.79 mg = 0.40 tablet(s)"},
        {"kilograms, tablet", tablets(DogInKilograms, 10, 1, false, false, 250), "Dose: 99.79 mg = 0.40 tablet(s)"},
        {"grams, tablet", tablets(DogInGrams, 10, 1, false, false, 250), "Dose: 99.79 mg = 0.40 tablet(s)"},
        {"pounds, liquid", liquid(DogInPounds, 10, 1, false, false, 50, 5), "Dose: 99.79 mg = 9.98 ml"},
        {"grams, liquid", liquid(DogInGrams, 10, 1, false, false, 50, 5), "Dose: 99.79 mg = 9.98 ml"},
        // The dose is for `per` kilograms.
        {"per 2 kg", tablets(DogInPounds, 10, 2, false, false, 250), "Dose: 49.90 mg = 0.20 tablet(s)"},
        // The cat flag counts only per square metre.
        {"cat per kg", tablets(DogInPounds, 10, 1, false, true, 250), "Dose: 99.79 mg = 0.40 tablet(s)"},
        {"two tablets", tablets({20, Kilograms}, 25, 1, false, false, 250), "Dose: 500.00 mg = 2.00 tablet(s)"},
        // Micrograms and nanograms (as milligrams) never read 0.00.
        {"5 mcg per kg", tablets(DogInPounds, 0.005f, 1, false, false, 250), "Dose: 0.050 mg = 0.00020 tablet(s)"},
        {"5 ng per kg", liquid({10, Kilograms}, 0.000005f, 1, false, false, 1, 1), "Dose: 0.000050 mg = 0.000050 ml"},
    };
    // Every case runs when the array is built, before any comparison, so an exception in one
    // helper stops the whole test.
    for (const Case &c : cases)
        EXPECT_EQ(c.result, QString::fromUtf8(c.expected)) << c.name;
}

TEST(Dosage_Calculator, DosesPerSquareMetreUseTheBodySurfaceOfADogOrACat)
{
    struct Case {
        const char *name;
        QString result;
        const char *expected;
    };
    // BSA = K × kg^(2/3) ÷ 100. Dog: 10.1 × 4.642 ÷ 100 = 0.469 m², so 100 mg gives 46.88 mg ÷ 50
    // = 0.94. Cat: 10 × 2.520 ÷ 100 = 0.252 m², giving 25.20 mg. 8.8184904 lb is 4 kg, and 100 mg
    // per 2 m² gives 12.60 mg, × 1 ml ÷ 10 mg = 1.26 ml.
    const Case cases[] = {
        // 10 kg dog: BSA 0.469 m²; 4 kg cat: 0.252 m².
        {"dog, tablet", tablets({10, Kilograms}, 100, 1, true, false, 50), "Dose: 46.88 mg = 0.94 tablet(s) (BSA 0.469 m²)"},
        {"cat, tablet", tablets({4, Kilograms}, 100, 1, true, true, 50), "Dose: 25.20 mg = 0.50 tablet(s) (BSA 0.252 m²)"},
        {"cat in pounds, liquid", liquid({8.8184904f, Pounds}, 100, 2, true, true, 10, 1),
         "Dose: 12.60 mg = 1.26 ml (BSA 0.252 m²)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, QString::fromUtf8(c.expected)) << c.name;
}

// One table of the chart page: weight and BSA texts in page order.
QList<std::pair<QString, QString>> chartRows(const QString &page, const QString &tableId)
{
    // The table is found by its id attribute and cut off at the next "</table>". Rows whose cells
    // hold anything but digits and points are not matched, so they are not counted.
    const qsizetype start = page.indexOf(QStringLiteral("id=\"%1\"").arg(tableId));
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), start);
    EXPECT_GE(start, 0) << tableId.toStdString();
    const QString table = page.mid(start, end - start);
    // Static, so the pattern is built once for both tables.
    static const QRegularExpression row(QStringLiteral("<tr><td>([0-9.]+)</td><td>([0-9.]+)</td></tr>"));
    QList<std::pair<QString, QString>> rows;
    for (const QRegularExpressionMatch &match : row.globalMatch(table))
        rows.append({match.captured(1), match.captured(2)});
    return rows;
}

TEST(Dosage_Calculator, ReproducesEveryRowOfTheBodySurfaceChart)
{
    QFile file(ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/pages/bsachart.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (const bool cat : {false, true}) {
        const auto rows = chartRows(page, cat ? QStringLiteral("cats") : QStringLiteral("dogs"));
        // The chart holds 40 dog rows and 20 cat rows. A different count fails here even if every
        // row read still matches.
        EXPECT_EQ(rows.size(), cat ? 20 : 40);
        for (const auto &[weight, bsa] : rows) {
            SCOPED_TRACE((cat ? "cat " : "dog ") + weight.toStdString());
            const double kg = weight.toDouble();
            // The arithmetic, printed to three decimals, must equal the chart text exactly.
            EXPECT_EQ(QString::number(DosageArithmetic::bodySurfaceArea(kg, cat), 'f', 3), bsa);
            // Through the component: 1000 mg per m² is the surface in grams, and the text names it.
            const QString text = tablets({static_cast<float>(kg), Kilograms}, 1000, 1, true, cat, 1000);
            EXPECT_TRUE(text.endsWith(QStringLiteral(" (BSA %1 m\u00B2)").arg(bsa))) << text.toStdString();
            // Field 1 of the space-separated text is the milligrams: "Dose: 468.80 mg …" gives
            // 468.80. The tolerance 0.000505 is the half unit of the third BSA decimal (0.0005)
            // plus half of 0.01 mg ÷ 1000 (0.000005).
            const double milligrams = text.section(QLatin1Char(' '), 1, 1).toDouble();
            // The surface rounded to three decimals, the milligrams to two.
            EXPECT_NEAR(milligrams / 1000, bsa.toDouble(), 0.000505) << text.toStdString();
        }
    }
}

// A case with an empty expected text only has to yield some dosage. Every other case must equal
// its prompt exactly.
TEST(Dosage_Calculator, AValueMissingOrZeroGetsATextSayingWhatToEnter)
{
    struct Case {
        const char *name;
        QString result;
        const QString &expected;
    };
    // A NaN weight must give the same prompt as a weight of 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"weight 0", tablets({0, Pounds}, 10, 1, false, false, 250), DosageText::EnterWeight},
        {"weight below 0", tablets({-3, Kilograms}, 10, 1, false, false, 250), DosageText::EnterWeight},
        {"weight not a number", tablets({nan, Kilograms}, 10, 1, false, false, 250), DosageText::EnterWeight},
        {"dose 0", tablets(DogInPounds, 0, 1, false, false, 250), DosageText::EnterDose},
        {"per 0 kg", tablets(DogInPounds, 10, 0, false, false, 250), DosageText::EnterKilogramsPer},
        {"per 0 m²", tablets(DogInPounds, 10, 0, true, false, 250), DosageText::EnterSquareMetresPer},
        {"strength 0", tablets(DogInPounds, 10, 1, false, false, 0), DosageText::EnterTabletStrength},
        {"strength below 0", tablets(DogInPounds, 10, 1, false, false, -250), DosageText::EnterTabletStrength},
        {"amount 0", liquid(DogInPounds, 10, 1, false, false, 0, 5), DosageText::EnterLiquidAmount},
        {"volume 0", liquid(DogInPounds, 10, 1, false, false, 50, 0), DosageText::EnterLiquidVolume},
        // The form not chosen may hold anything.
        {"liquid with strength 0", liquid(DogInPounds, 10, 1, false, false, 50, 5), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(c.result.startsWith(QStringLiteral("Dose: "))) << c.result.toStdString();
            continue;
        }
        EXPECT_EQ(c.result, c.expected);
        // The search ignores case, so "Inf" or "NaN" also fail. "Dose" catches a partial dosage
        // leaking into a prompt.
        for (const char *never : {"inf", "nan", "0 ml", "Dose"})
            EXPECT_FALSE(c.result.contains(QLatin1String(never), Qt::CaseInsensitive)) << never;
    }
}

TEST(Dosage_Calculator, AResultBeyondSinglePrecisionRaisesTheOverflowError)
{
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char *name;
        std::function<QString()> calculate;
    };
    // Each product leaves single precision (about 3.4e38). 1e30 × 1e30 = 1e60 mg. Per m², the BSA
    // of 1e30 kg is about 1e19 m². 1e30 mg ÷ 1e-20 = 1e50 tablets. 1e30 mg × 1e20 ml ÷ 1 = 1e50
    // ml. An infinite input must also raise the error, even where 99.79 ÷ infinity would be 0.
    const Case cases[] = {
        {"1e30 kg times 1e30 mg", [] { return tablets({1e30f, Kilograms}, 1e30f, 1, false, false, 250); }},
        {"per m\u00B2", [] { return tablets({1e30f, Kilograms}, 1e30f, 1, true, false, 250); }},
        {"tablets", [] { return tablets({1e20f, Kilograms}, 1e10f, 1, false, false, 1e-20f); }},
        {"millilitres", [] { return liquid({1e20f, Kilograms}, 1e10f, 1, false, false, 1, 1e20f); }},
        {"an infinite weight", [infinity] { return tablets({infinity, Kilograms}, 10, 1, false, false, 250); }},
        {"an infinite strength", [infinity] { return tablets(DogInPounds, 10, 1, false, false, infinity); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A call that returns instead of throwing is itself a failure.
        try {
            const QString text = c.calculate();
            ADD_FAILURE() << "no error: " << text.toStdString();
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), ErrorNumber::Overflow);
            // The source is the identifier in capitals, although the component was created with a
            // lowercase one.
            EXPECT_EQ(error.source(), QStringLiteral("KORDOSE.Dosage_Calculator"));
        }
    }
    // Large but within single precision is a dosage.
    const QString large = tablets({1e15f, Kilograms}, 1e15f, 1, false, false, 1e20f);
    // 1e15f is stored as 999999986991104, so the product is just under 1e30 and prints from
    // "99999997". 1e30 ÷ 1e20 gives about 1e10 tablets, all within single precision.
    EXPECT_TRUE(large.startsWith(QStringLiteral("Dose: 99999997"))) << large.toStdString();
    EXPECT_TRUE(large.endsWith(QStringLiteral(" tablet(s)"))) << large.toStdString();
    // The milligrams are printed in fixed notation, however large.
    EXPECT_FALSE(large.section(QLatin1Char(' '), 1, 1).contains(QLatin1Char('e'))) << large.toStdString(); // never an exponent
}

TEST(Dosage_Calculator, UnitAndFormCodesOutsideTheirListsOrNeverSetAreRefused)
{
    auto calculator = component();
    // 0 is also the value a new component holds, so setting it explicitly is refused as well.
    for (int code : {0, 4, -1})
        EXPECT_THROW(calculator->setWeightUnit(code), DxoError) << code;
    for (int code : {0, 3})
        EXPECT_THROW(calculator->setDosageForm(code), DxoError) << code;

    // A unit never set is not refused by a setter. It raises error 5 only when the dosage is asked
    // for.
    auto withoutUnit = component();
    withoutUnit->setWeight(10);
    withoutUnit->setDosageForm(Tablet);
    withoutUnit->setTabletStrength(10);
    try {
        withoutUnit->CalculateDosage(1, 1, false, false);
        ADD_FAILURE() << "no error";
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), 5);
    }
    // A form never set: any DxoError from CalculateDosage passes here.
    auto withoutForm = component();
    withoutForm->setWeight(10);
    withoutForm->setWeightUnit(Kilograms);
    EXPECT_THROW(withoutForm->CalculateDosage(1, 1, false, false), DxoError);
}

TEST(DosageText, NumbersShowTwoSignificantDigitsBelowOneInTheCLocale)
{
    // The user's locale writes a decimal comma; the texts keep the point.
    const QLocale before;
    // German writes a decimal comma, so these cases show that DosageText ignores the default
    // locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    // The decimals are at least `decimals`, and enough to show two significant digits of the value
    // below one: 0.0499 gives 0.050, and 0.0999 gives 0.100. Values of one or more, and 0, keep
    // the fixed decimals.
    const Case cases[] = {
        {99.7903214, 2, "99.79"}, {0.399161, 2, "0.40"},     {0.0499, 2, "0.050"},     {0.000005, 2, "0.0000050"},
        {0.0999, 2, "0.100"},     {1234567.891, 2, "1234567.89"}, {0.468798, 3, "0.469"}, {0.00001, 3, "0.000010"},
        {2, 2, "2.00"},           {0, 2, "0.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DosageText::number(c.value, c.decimals), QLatin1String(c.text)) << c.value;
    EXPECT_EQ(tablets(DogInPounds, 10, 1, false, false, 250), QStringLiteral("Dose: 99.79 mg = 0.40 tablet(s)"));
    // EXPECT failures do not return early, so the locale is always restored here.
    QLocale::setDefault(before);
}

}
