/*
 * Tests the page setup values kept under PageSetup::KeyPath in the test environment's registry.
 * createDefaultsIfMissing writes the six defaults only when the key is absent and returns whether
 * it did so. current() falls back to the defaults for values that are missing or unreadable.
 * setHeader throws DxoError when the header value does not exist.
 */
#include "DxoError.h"
#include "PageSetup.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class PageSetupTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    // Reads the key afresh on every call, so each check sees the values as they stand at that
    // moment.
    ValueCollection values() const { return RegistryComponent::shared().KeyFromPath(PageSetup::KeyPath).Values(); }
};

TEST_F(PageSetupTest, CreatesTheKeyWithItsDefaultsOnceAndNeverOverwritesIt)
{
    // Before the key exists, setting the header throws; the true return below marks the first
    // creation.
    EXPECT_THROW(PageSetup::setHeader(QStringLiteral("x")), DxoError);
    ASSERT_TRUE(PageSetup::createDefaultsIfMissing());

    EXPECT_EQ(values().Names(), (QStringList{"footer", "header", "margin_bottom", "margin_left", "margin_right",
                                            "margin_top"}));
    EXPECT_EQ(values().Item(QStringLiteral("footer")).Value(), QStringLiteral("&u&b&d"));
    EXPECT_EQ(values().Item(QStringLiteral("header")).Value(), QStringLiteral("&w&bPage &p of &P"));
    // Margins are stored as text with six decimals, not as numbers.
    EXPECT_EQ(values().Item(QStringLiteral("margin_top")).Value(), QStringLiteral("0.500000"));
    EXPECT_EQ(values().Item(QStringLiteral("margin_top")).ValueType(), RegistryType::Text);

    PageSetup::setFooter(QStringLiteral("mine"));
    // A second call returns false and leaves the changed footer in place.
    EXPECT_FALSE(PageSetup::createDefaultsIfMissing());
    EXPECT_EQ(PageSetup::current().footer, QStringLiteral("mine"));
}

TEST_F(PageSetupTest, ReadsValuesAsTheyStandWithDefaultsForWhatIsMissingOrUnreadable)
{
    // With no key at all, current() gives the defaults, including half-inch margins on every side.
    const PageSetupValues none = PageSetup::current();
    EXPECT_EQ(none.header, PageSetup::DefaultHeader);
    EXPECT_EQ(none.footer, PageSetup::DefaultFooter);
    EXPECT_EQ(none.marginsInches, QMarginsF(0.5, 0.5, 0.5, 0.5));

    PageSetup::createDefaultsIfMissing();
    // Only margin_left is readable here. The comma form, the negative value and the removed value
    // each fall back to 0.5, so the margins read left 0.75, top 0.5, right 0.5, bottom 0.5.
    values().Add(QStringLiteral("margin_left"), QStringLiteral("0.750000"));
    values().Add(QStringLiteral("margin_top"), QStringLiteral("0,75"));  // not a C-locale number
    values().Add(QStringLiteral("margin_right"), QStringLiteral("-1"));
    values().Remove(QStringLiteral("margin_bottom"));
    values().Remove(QStringLiteral("header"));
    const PageSetupValues read = PageSetup::current();
    EXPECT_EQ(read.marginsInches, QMarginsF(0.75, 0.5, 0.5, 0.5));
    EXPECT_EQ(read.header, PageSetup::DefaultHeader);
    // With its value removed, the header cannot be set: setHeader throws just as it did before the
    // key was created.
    EXPECT_THROW(PageSetup::setHeader(QStringLiteral("x")), DxoError);
}

}
