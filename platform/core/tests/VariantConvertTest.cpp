/*
 * Tests VariantConvert. A parameterised table checks toInt16 for half-to-even rounding, text
 * input, range limits and the Null and mismatch errors. Separate tests cover float text,
 * hexadecimal and ISO date reading.
 */
#include "DxoError.h"
#include "VariantConvert.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One table row: expected holds the value when the conversion should succeed, and otherwise
// expectedError is the DxoError number that must be raised (0 when unused).
struct Int16Case {
    const char *name;
    QVariant input;
    std::optional<qint16> expected;
    qint32 expectedError;
};

// Lets gtest show a failing case by its name instead of printing the QVariant's bytes.
void PrintTo(const Int16Case &c, std::ostream *os) { *os << c.name; }

class ToInt16 : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16, ConvertsOrRaisesTheRightError)
{
    const Int16Case &c = GetParam();
    // A successful case only compares the value and does not look at expectedError.
    if (c.expected) {
        EXPECT_EQ(VariantConvert::toInt16(c.input), *c.expected);
        return;
    }
    try {
        VariantConvert::toInt16(c.input);
        // This line is reached only when the conversion threw nothing.
        FAIL() << "no error for " << c.name;
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), c.expectedError);
    }
}

// The rows cover 2.5 to 2 and 3.5 to 4 (both ties go to the even neighbour), -2.5 to -2, the exact
// limits 32767 and -32768, 32767.5 rounding up to 32768 and overflowing, and a typed null QString
// counting as Null. Each row's name also becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToInt16,
    ::testing::Values(Int16Case{"half_down_to_even", 2.5, 2, 0},
                      Int16Case{"half_up_to_even", 3.5, 4, 0},
                      Int16Case{"negative_half", -2.5, -2, 0},
                      Int16Case{"fraction", 2.6, 3, 0},
                      Int16Case{"text_number", QStringLiteral(" 42 "), 42, 0},
                      Int16Case{"text_fraction", QStringLiteral("3.5"), 4, 0},
                      Int16Case{"largest", 32767, 32767, 0},
                      Int16Case{"smallest", -32768, -32768, 0},
                      Int16Case{"bool_true_is_minus_one", true, -1, 0},
                      Int16Case{"overflow", 32768, std::nullopt, ErrorNumber::Overflow},
                      Int16Case{"overflow_after_rounding", 32767.5, std::nullopt, ErrorNumber::Overflow},
                      Int16Case{"underflow", -32769, std::nullopt, ErrorNumber::Overflow},
                      Int16Case{"null", QVariant(), std::nullopt, ErrorNumber::InvalidUseOfNull},
                      Int16Case{"typed_null", QVariant(QMetaType(QMetaType::QString)), std::nullopt,
                                ErrorNumber::InvalidUseOfNull},
                      Int16Case{"not_a_number", QStringLiteral("abc"), std::nullopt, ErrorNumber::TypeMismatch},
                      Int16Case{"empty_text", QStringLiteral(""), std::nullopt, ErrorNumber::TypeMismatch}),
    [](const ::testing::TestParamInfo<Int16Case> &info) { return std::string(info.param.name); });

// 2.6f must print as "2.6" and not as the longer digits of its double value; a whole float has no
// decimal point.
TEST(VariantConvert, FloatTextIsShortestRoundTrip)
{
    EXPECT_EQ(VariantConvert::floatToText(2.6f), QStringLiteral("2.6"));
    EXPECT_EQ(VariantConvert::floatToText(7.0f), QStringLiteral("7"));
    EXPECT_EQ(VariantConvert::toText(QVariant(2.6f)), QStringLiteral("2.6"));
}

// -1 shows as all F's at each width, and 29 shows as "1D", without leading zeros.
TEST(VariantConvert, HexOfNegativeSixteenBitIsTwosComplement)
{
    EXPECT_EQ(VariantConvert::hex16(-1), QStringLiteral("FFFF"));
    EXPECT_EQ(VariantConvert::hex16(29), QStringLiteral("1D"));
    EXPECT_EQ(VariantConvert::hex32(-1), QStringLiteral("FFFFFFFF"));
}

// Covers a bare date, the space and "T" time forms and a QDateTime; an unknown layout or trailing
// non-time text must throw.
TEST(VariantConvert, DatesReadFromIsoTextAndNullIsAnError)
{
    EXPECT_EQ(VariantConvert::toDate(QStringLiteral("2026-03-04")), QDate(2026, 3, 4));
    EXPECT_EQ(VariantConvert::toDate(QStringLiteral("2026-03-04 10:00:00")), QDate(2026, 3, 4));
    EXPECT_EQ(VariantConvert::toDate(QStringLiteral("2026-03-04T23:59:59.999")), QDate(2026, 3, 4));
    EXPECT_EQ(VariantConvert::toDate(QVariant(QDateTime(QDate(2026, 3, 4), QTime(13, 45)))), QDate(2026, 3, 4));
    EXPECT_THROW(VariantConvert::toDate(QStringLiteral("04/03/2026")), DxoError);
    // Text after the date that is not a time of day is refused, not cut off to leave the date.
    EXPECT_THROW(VariantConvert::toDate(QStringLiteral("2026-03-04 soon")), DxoError);
    EXPECT_THROW(VariantConvert::toText(QVariant()), DxoError);
    EXPECT_EQ(VariantConvert::toTextOrEmpty(QVariant()), QString());
}

}
