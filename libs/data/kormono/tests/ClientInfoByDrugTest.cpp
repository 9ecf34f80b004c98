/*
 * Checks ClientInfoByDrug's two queries against the fixture's clientInfo rows for drug 1. It
 * covers createRS with a size filter, createRSType with a type and size, and refusal of a token
 * built for another drug. Each case reads the Client_Info column of every row and closes with
 * cleanup. Each test ends by expecting boxes to have recorded nothing.
 */
#include "ClientInfoByDrug.h"
#include "DxoError.h"
#include "KormonoTest.h"
#include "Recordset.h"

namespace {
const QStringList kText{"Client_Info"};
// Drug 1's rows in rowid order. The "other drug" row belongs to drug 3 and never appears.
const QStringList kAllRows{"dog-small", "gen-large", "horse-large", "gen-gen", "cat-small",
                           "gen-small", "dog-gen",   "cattle-large", "dog-null"};

class ClientInfoByDrugTest : public KormonoTest {
protected:
    void SetUp() override
    {
        KormonoTest::SetUp();
        // tokenFor(1) matches this drugID and tokenFor(3) does not.
        info.setDrugID(1);
    }

    ClientInfoByDrug info;
};
}

TEST_F(ClientInfoByDrugTest, SizeLeavesOutTheOtherSizeClassOnlyWhenSpelledExactly)
{
    // Large drops only the Small Animal rows, and Small only the Large Animal ones. gen-gen and
    // dog-gen, stored with size General, pass both filters. Any other spelling filters nothing.
    const struct {
        QString size;
        QStringList rows;
    } cases[] = {
        // A row without a size is neither kind: "<>" drops it.
        {"Large", {"gen-large", "horse-large", "gen-gen", "dog-gen", "cattle-large"}},
        {"Small", {"dog-small", "gen-gen", "cat-small", "gen-small", "dog-gen"}},
        {"large", kAllRows},
        {"SMALL", kAllRows},
        {"Both", kAllRows},
        {"", kAllRows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        info.createRS(tokenFor(1), c.size);
        EXPECT_EQ(rowsOf(*info.qrs(), kText), c.rows);
        info.cleanup();
    }
    // The defaulted SIZE must behave like the empty string and return all nine rows.
    info.createRS(tokenFor(1)); // no SIZE at all
    EXPECT_EQ(rowsOf(*info.qrs(), kText), kAllRows);
    info.cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ClientInfoByDrugTest, TypeGivesItsOwnRowsTheGeneralRowsOfItsSizeAndTheRowsForAllSizes)
{
    // Every expected list follows one pattern: the type's rows of any size, the General rows of
    // the given size, and every row whose size is General. For Cat that yields cat-small,
    // gen-small, gen-gen and dog-gen.
    const struct {
        QString type;
        QString size;
        QStringList rows;
    } cases[] = {
        // every type of the animal tables with its size
        {"General", "Small Animal", {"gen-large", "gen-gen", "gen-small", "dog-gen"}},
        {"Dog", "Small Animal", {"dog-small", "gen-gen", "gen-small", "dog-gen", "dog-null"}},
        {"Cat", "Small Animal", {"gen-gen", "cat-small", "gen-small", "dog-gen"}},
        {"Horse", "Large Animal", {"gen-large", "horse-large", "gen-gen", "dog-gen"}},
        {"Cattle", "Large Animal", {"gen-large", "gen-gen", "dog-gen", "cattle-large"}},
        // letter case and blanks around the words do not matter
        {" dog ", "small animal ", {"dog-small", "gen-gen", "gen-small", "dog-gen", "dog-null"}},
        // a type without rows still gets the general ones; quotes stay inside the literal
        {"O'Hara's Terrier", "Small Animal", {"gen-gen", "gen-small", "dog-gen"}},
        {"x' OR '1'='1", "Large Animal", {"gen-large", "gen-gen", "dog-gen"}},
        {"Horse", "x') OR 1=1 --", {"horse-large", "gen-gen", "dog-gen"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.type + QStringLiteral(" / ") + c.size).toStdString());
        info.createRSType(tokenFor(1), c.type, c.size);
        EXPECT_EQ(rowsOf(*info.qrs(), kText), c.rows);
        info.cleanup();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ClientInfoByDrugTest, CreateRSTypeRefusesATokenForAnotherDrug)
{
    try {
        info.createRSType(tokenFor(3), QStringLiteral("Dog"), QStringLiteral("Small Animal"));
        ADD_FAILURE() << "token for drug 3 accepted for drug 1";
    } catch (const DxoError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::TokenError);
    }
    EXPECT_FALSE(info.qrs()->isOpen());
    // The refusal opened nothing, so cleanup itself raises ClosedObject.
    EXPECT_EQ(errorNumberOf([this] { info.cleanup(); }), ErrorNumber::ClosedObject);
}
