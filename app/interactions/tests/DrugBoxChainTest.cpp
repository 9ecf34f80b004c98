#include "DrugBoxChain.h"
#include "MessageService.h"

#include <gtest/gtest.h>

namespace {

// One change of one box: a drug taken ('T' with its ID), a text that matched nothing ('M'),
// or the box emptied ('E').
struct Change {
    char kind;
    int box;
    qint16 drug = 0;
};

struct ChainCase {
    const char *name;
    QList<Change> changes;
    QStringList texts;         // what the ten boxes show afterwards (missing ones empty)
    const char *open;          // the open boxes, '1' or '0' for each of the ten
    int lastFilledBox;
    QList<qint16> kept;        // the drugs a check hands the engine, before the padding zeros
    const char *refusal;       // the message that stops the check, or nullptr
    int refusalStyle;
};

DrugBoxChain run(const QList<Change> &changes)
{
    DrugBoxChain chain;
    for (const Change &change : changes) {
        if (change.kind == 'T')
            chain.take(change.box, change.drug);
        else if (change.kind == 'M')
            chain.miss(change.box);
        else
            chain.emptied(change.box);
    }
    return chain;
}

QString openBoxes(const DrugBoxChain &chain)
{
    QString open;
    for (int i = 0; i < DrugBoxChain::BoxCount; ++i)
        open += chain.isOpen(i) ? QLatin1Char('1') : QLatin1Char('0');
    return open;
}

constexpr int Exclamation = MsgStyle::OKOnly | MsgStyle::Exclamation;

class DrugBoxChainCases : public ::testing::TestWithParam<ChainCase> {};

TEST_P(DrugBoxChainCases, ChangesOpenBoxesAndDecideWhatTheCheckGets)
{
    const ChainCase &c = GetParam();
    const DrugBoxChain chain = run(c.changes);
    EXPECT_EQ(openBoxes(chain), QLatin1String(c.open));
    EXPECT_EQ(chain.LastFilledBox(), c.lastFilledBox);

    const auto refusal = chain.refusal(c.texts);
    if (c.refusal) {
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->message, QString::fromUtf8(c.refusal));
        EXPECT_EQ(refusal->style, c.refusalStyle);
        return;
    }
    ASSERT_FALSE(refusal.has_value()) << refusal->message.toStdString();
    const DrugBoxChain::DistinctList distinct = chain.removeDuplicateDrugs();
    QList<qint16> expected = c.kept;
    while (expected.size() < 10)
        expected.append(0);
    EXPECT_EQ(distinct.DistinctDrugs, expected);
    EXPECT_EQ(distinct.DistinctLast, c.kept.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, DrugBoxChainCases,
    ::testing::Values(
        ChainCase{"OneDrugOpensTheNextBox", {{'T', 0, 7}}, {"A"}, "1100000000", 0, {7}, nullptr, 0},
        ChainCase{"RepeatsKeepTheirFirstPlace",
                  {{'T', 0, 7}, {'T', 1, 3}, {'T', 2, 9}, {'T', 3, 7}, {'T', 4, 3}},
                  {"A", "B", "C", "A", "B"}, "1111110000", 4, {7, 3, 9}, nullptr, 0},
        ChainCase{"TheSameDrugEverywhere", {{'T', 0, 5}, {'T', 1, 5}, {'T', 2, 5}}, {"A", "A", "A"}, "1111000000", 2,
                  {5}, nullptr, 0},
        ChainCase{"AnotherDrugInTheSameBoxReplacesIt", {{'T', 0, 5}, {'T', 1, 6}, {'T', 1, 8}}, {"A", "C"},
                  "1110000000", 1, {5, 8}, nullptr, 0},
        ChainCase{"AllTenBoxes",
                  {{'T', 0, 1}, {'T', 1, 2}, {'T', 2, 3}, {'T', 3, 4}, {'T', 4, 5}, {'T', 5, 6}, {'T', 6, 7},
                   {'T', 7, 8}, {'T', 8, 9}, {'T', 9, 10}},
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1111111111", 9,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, nullptr, 0},
        // Emptying Drug #3 of five closes Drug #4 to #10; #1 and #2 stay in the check.
        ChainCase{"EmptyingTheThirdOfFive",
                  {{'T', 0, 1}, {'T', 1, 2}, {'T', 2, 3}, {'T', 3, 4}, {'T', 4, 5}, {'E', 4}, {'E', 3}, {'E', 2}},
                  {"A", "B"}, "1110000000", 1, {1, 2}, nullptr, 0},
        ChainCase{"AMissAmongTheFilledBoxes", {{'T', 0, 1}, {'T', 1, 2}, {'T', 2, 3}, {'M', 1}}, {"A", "zzz", "C"},
                  "1111000000", 2, {}, "You have entered an invalid value in field 'Drug #2.' Please correct it and "
                                       "try again.", Exclamation},
        ChainCase{"TheFirstMissIsNamed", {{'T', 0, 1}, {'T', 1, 2}, {'T', 2, 3}, {'M', 2}, {'M', 1}},
                  {"A", "x", "y"}, "1111000000", 2, {}, "You have entered an invalid value in field 'Drug #2.' "
                                                        "Please correct it and try again.", Exclamation},
        // Typed right after the last filled box, a text that matches nothing is no longer
        // left out of the check in silence.
        ChainCase{"AMissRightAfterTheFilledBoxes", {{'T', 0, 1}, {'M', 1}}, {"A", "zzz"}, "1100000000", 0, {},
                  "You have entered an invalid value in field 'Drug #2.' Please correct it and try again.",
                  Exclamation},
        // Nor is Drug #1, emptied and then given a text that matches nothing: no check runs
        // over no drug at all.
        ChainCase{"ANewMissInTheEmptiedFirstBox", {{'T', 0, 1}, {'E', 0}, {'M', 0}}, {"zzz"}, "1000000000", -1, {},
                  "You have entered an invalid value in field 'Drug #1.' Please correct it and try again.",
                  Exclamation},
        ChainCase{"AMissCorrectedCounts", {{'T', 0, 1}, {'M', 1}, {'T', 1, 4}}, {"A", "D"}, "1110000000", 1, {1, 4},
                  nullptr, 0},
        // An emptied box holds nothing to check, whatever it held before.
        ChainCase{"AMissThenEmptied", {{'T', 0, 1}, {'M', 1}, {'E', 1}}, {"A"}, "1100000000", 0, {1}, nullptr, 0},
        ChainCase{"NoDrug", {{'T', 0, 1}, {'E', 0}}, {}, "1000000000", -1, {}, "No Drugs Selected", MsgStyle::OKOnly}),
    [](const ::testing::TestParamInfo<ChainCase> &info) { return std::string(info.param.name); });

TEST(DrugBoxChain, StartsWithTheFirstBoxOpenAndCloseNeverShutsIt)
{
    DrugBoxChain chain;
    EXPECT_EQ(openBoxes(chain), QStringLiteral("1000000000"));
    chain.take(0, 4);
    chain.close(1);
    chain.close(0);
    EXPECT_EQ(openBoxes(chain), QStringLiteral("1000000000"));
    EXPECT_EQ(chain.BoxDrugID(0), 4);
    EXPECT_TRUE(chain.BoxValid(0));
}

}
