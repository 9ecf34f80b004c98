/*
 * Checks two rules for the prescription buttons that need no window: FrequencyLayout::forUnit maps
 * the frequency unit text to whether the "every" controls show and how the duration row is laid
 * out, and PrescriptionButtonStates::forChoice maps three choice flags to the buttons that are
 * enabled.
 */
#include "PrescriptionButtons.h"

#include <gtest/gtest.h>

namespace {

TEST(FrequencyLayout, OnceAndAsNeededHideEveryAndOnceMovesTheDurationRight)
{
    const struct {
        const char *unit;
        bool everyShown;
        const char *caption;
        // Widths and lefts are in twips, and divided by 15 they give the writer's pixels, e.g.
        // 6960 / 15 = 464. "repeat in" is 480 twips wider than "for" (855 − 375), and both
        // duration boxes move right by the same 480.
        int captionWidth, amountLeft, unitsLeft;
    } cases[] = {
        {"Hours", true, "for", 375, 6480, 7380},
        {"As Needed", false, "for", 375, 6480, 7380},
        {"Once", false, "repeat in", 855, 6960, 7860},
        {"once", true, "for", 375, 6480, 7380},  // only the list's own text counts
        {"Once ", true, "for", 375, 6480, 7380},
        {"", true, "for", 375, 6480, 7380},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        const FrequencyLayout layout = FrequencyLayout::forUnit(QString::fromLatin1(c.unit));
        EXPECT_EQ(layout.everyShown, c.everyShown);
        EXPECT_EQ(layout.durationCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(layout.durationCaptionWidth, c.captionWidth);
        EXPECT_EQ(layout.forAmountLeft, c.amountLeft);
        EXPECT_EQ(layout.forUnitsLeft, c.unitsLeft);
    }
}

TEST(PrescriptionButtonStates, PrintAndSaveNeedsADrugAClientAndOneOfItsPatients)
{
    // Bit 0 is the drug, bit 1 the client and bit 2 the patient; bits 5 (drug and patient, no
    // client) enables the drug buttons but not print-and-save.
    for (int bits = 0; bits < 8; ++bits) {
        const bool drug = bits & 1, client = bits & 2, patient = bits & 4;
        SCOPED_TRACE(bits);
        const auto states = PrescriptionButtonStates::forChoice(drug, client, patient);
        EXPECT_EQ(states.drugButtons, drug);
        EXPECT_EQ(states.printAndSave, drug && client && patient);
    }
}

}
