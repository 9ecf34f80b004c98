#include "DurationKeyFilter.h"

#include <gtest/gtest.h>

namespace {

using DurationKeyFilter::Outcome;

TEST(DurationKeyFilter, WholeNumbersDecimalsAndFractionsKeyByKey)
{
    const struct {
        const char *text;
        int selectionStart;
        int selectionLength;
        char key;
        Outcome outcome;
    } cases[] = {
        {"", 0, 0, '7', Outcome::Accept},
        {"12", 2, 0, '\b', Outcome::Accept},
        {"", 0, 0, '\r', Outcome::NextControl},
        {"1", 1, 0, 'a', Outcome::Reject},
        {"1", 1, 0, ' ', Outcome::Reject},
        {"1", 1, 0, '-', Outcome::Reject},
        // One point per part of the number.
        {"1", 1, 0, '.', Outcome::Accept},
        {"1.5", 3, 0, '.', Outcome::Reject},
        {"1.5", 0, 3, '.', Outcome::Accept},     // the selection with its point is replaced
        {"1.5/2", 5, 0, '.', Outcome::Accept},   // in the denominator
        {"1.5/2", 1, 0, '.', Outcome::Reject},   // in the numerator, which has one
        {"1.5/2", 3, 0, '.', Outcome::Reject},   // caret just before the slash: numerator
        {"1.5/2", 4, 0, '.', Outcome::Accept},   // caret just after the slash: denominator
        {"1/2.5", 5, 0, '.', Outcome::Reject},
        {"1/2.5", 1, 0, '.', Outcome::Accept},
        // One slash, unless a selection is being replaced.
        {"1", 1, 0, '/', Outcome::Accept},
        {"1/2", 3, 0, '/', Outcome::Reject},
        {"1/2", 0, 1, '/', Outcome::Accept},
        {"", 0, 0, '/', Outcome::Accept},        // single keys only: a leading slash passes
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + c.key + " at " + std::to_string(c.selectionStart));
        const DurationKeyFilter::BoxState box{QString::fromLatin1(c.text), c.selectionStart, c.selectionLength};
        EXPECT_EQ(DurationKeyFilter::decide(box, c.key), c.outcome);
    }
}

}
