/*
 * Table-driven tests of reading a number box and of the key filter for number boxes. The readBox
 * tests check three things: the empty-text default, division into milligrams, and the DxoError
 * numbers thrown for text that is too large or not a plain number. The NumberKeyFilter test maps a
 * key pressed over a selection of the text to Accept, Reject or NextControl.
 */
#include "DosageCalculation.h"
#include "DxoError.h"
#include "NumberKeyFilter.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(DosageCalculationReadBox, EmptyGivesTheDefaultAndAmountsAreDividedToMilligrams)
{
    // The default locale is saved and set back at the end so the German default set here does not
    // reach later tests. Under it "1.5" must still read as 1.5, so readBox takes the point as the
    // separator whatever the locale says.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // a decimal comma
    struct Case {
        const char *text;
        float emptyValue;
        double divisor;
        float value;
    };
    // The empty value is returned undivided: empty text with empty value 1 and divisor 1000 gives
    // 1. Other text is divided: "250" over 1000 gives 0.25. "0" gives 0 even with empty value 1,
    // so only empty text takes the default.
    const Case cases[] = {
        {"", 0, 1, 0},          {"", 1, 1000, 1},           {"22", 0, 1, 22},           {"1.5", 0, 1, 1.5f},
        {".5", 0, 1, 0.5f},     {"5.", 0, 1, 5},            {"250", 1, 1000, 0.25f},    {"5", 0, 1000000, 0.000005f},
        {"007", 0, 1, 7},       {"0", 1, 1, 0},
        // Beyond single precision only before the division: 1e39 mcg is 1e36 mg.
        {"1000000000000000000000000000000000000000", 1, 1000, 1e36f},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DosageCalculation::readBox(QLatin1String(c.text), c.emptyValue, c.divisor), c.value) << c.text;
    QLocale::setDefault(before);
}

TEST(DosageCalculationReadBox, TooLargeIsAnOverflowAndNoNumberATypeMismatch)
{
    struct Case {
        QString text;
        qint32 error;
    };
    const Case cases[] = {
        {QString(40, QLatin1Char('9')), ErrorNumber::Overflow},
        {QString(400, QLatin1Char('9')), ErrorNumber::Overflow},
        {QStringLiteral("340282356779733661637539395458142568448"), ErrorNumber::Overflow}, // just above FLT_MAX
        {QStringLiteral("."), ErrorNumber::TypeMismatch},
        {QStringLiteral("1,5"), ErrorNumber::TypeMismatch},
        {QStringLiteral("1e5"), ErrorNumber::TypeMismatch},
        {QStringLiteral(" 1"), ErrorNumber::TypeMismatch},
        {QStringLiteral("-1"), ErrorNumber::TypeMismatch},
    };
    for (const Case &c : cases) {
        // Returning normally is recorded as a failure. A DxoError with another number fails the
        // comparison.
        try {
            DosageCalculation::readBox(c.text, 0);
            ADD_FAILURE() << "no error: " << c.text.toStdString();
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), c.error) << c.text.toStdString();
        }
    }
    // The exact decimal value of FLT_MAX is still read, while the case just above it overflows, so
    // the limit sits at the float range.
    EXPECT_EQ(DosageCalculation::readBox(QStringLiteral("340282346638528859811704183484516925440"), 0), FLT_MAX);
}

TEST(NumberKeyFilter, DigitsBackspaceAndOnePointPassEnterMovesOnTheRestIsRefused)
{
    using NumberKeyFilter::Outcome;
    struct Case {
        const char *text;
        int start;
        int length;
        int key;
        Outcome outcome;
    };
    // start and length are the selection the key replaces. A point is accepted only when no other
    // point remains outside the selection. Replacing all of "1.2" (0,3) or just its point (1,1)
    // accepts; replacing only "1" (0,1) rejects. Key 8 is Backspace and 13 is Enter.
    const Case cases[] = {
        {"", 0, 0, '0', Outcome::Accept},       {"12", 2, 0, '9', Outcome::Accept},
        {"12", 2, 0, 8, Outcome::Accept},       {"12", 2, 0, '.', Outcome::Accept},
        {"1.2", 3, 0, '.', Outcome::Reject},    {"1.2", 0, 3, '.', Outcome::Accept},
        {"1.2", 1, 1, '.', Outcome::Accept},    {"1.2", 0, 1, '.', Outcome::Reject},
        {"1.2", 3, 0, 13, Outcome::NextControl}, {"", 0, 0, 'a', Outcome::Reject},
        {"", 0, 0, ',', Outcome::Reject},       {"", 0, 0, '-', Outcome::Reject},
        {"", 0, 0, ' ', Outcome::Reject},       {"1", 1, 0, 22, Outcome::Reject}, // Ctrl+V
        {"1", 1, 0, 3, Outcome::Reject},        {"1", 1, 0, 27, Outcome::Reject}, // Ctrl+C, Esc
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NumberKeyFilter::decide({QLatin1String(c.text), c.start, c.length}, c.key), c.outcome)
            << c.text << " " << c.key;
    }
}

}
