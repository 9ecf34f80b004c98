/*
 * Checks that both consent-form drug-name fragments carry the generic name unescaped: DrugName
 * inside a bold size-2 font, DrugName2 as the bare name.
 */
#include "ConsentFormFragments.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsentFormFragments, DrugNamesAreTheGenericNameAsItStands)
{
    const struct {
        const char *name;
        const char *drugName;
    } cases[] = {
        {"Carprofen", "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen</b></font>"},
        {"", "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b></b></font>"},
        // A drug-database text: markup and ampersands go in unescaped.
        {"A&B <x>", "<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>A&B <x></b></font>"},
    };
    for (const auto &c : cases) {
        // An empty literal gives an empty name, which still yields the empty bold wrapper.
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(ConsentFormFragments::drugName(name), QString::fromUtf8(c.drugName)) << c.name;
        EXPECT_EQ(ConsentFormFragments::drugName2(name), name) << c.name;
    }
}

}
