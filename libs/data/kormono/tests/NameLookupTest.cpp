/*
 * Checks the name look-ups of DrugByDrug, CategoryInteractionsByDrug and, through AnyTopic, every
 * topic class that has them: the ID each name gives, the error number of a miss, and whether the
 * object's drugID changes. checkCases drives a table of cases through one look-up function. It
 * presets drugID to -7 so that any change shows, and it closes with cleanup the rows a failed
 * look-up leaves open before the next case runs.
 */
#include "AnyTopic.h"
#include "CategoryInteractionsByDrug.h"
#include "DrugByDrug.h"
#include "DxoError.h"
#include "KormonoTest.h"
#include "Recordset.h"

namespace {
struct LookUpCase {
    QString name;
    qint16 id;    // when error is 0
    qint32 error; // 0: found
};

class NameLookupTest : public KormonoTest {};

// Runs the cases on one look-up; drugID must end as `stored(id)` after a hit and keep the
// earlier value (-7) after a failure.
template <typename Object, typename LookUpFn>
void checkCases(Object &object, LookUpFn lookUp, const QList<LookUpCase> &cases, bool storesDrugID)
{
    for (const LookUpCase &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        object.setDrugID(-7);
        qint16 id = 0;
        // The assignment runs only when the look-up returns, so id is compared only for the found
        // cases below.
        EXPECT_EQ(errorNumberOf([&] { id = lookUp(c.name); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(id, c.id);
        }
        // For "Carprofen" with storesDrugID true the object must now hold 1; for "Nothing", or for
        // any category name, it must still hold -7.
        EXPECT_EQ(object.drugID(), c.error == 0 && storesDrugID ? c.id : qint16(-7));
        if (c.error != 0)
            object.cleanup(); // the failed look-up's rows are still open
    }
}
}

TEST_F(NameLookupTest, GenericNames)
{
    DrugByDrug drug;
    // Matching ignores case and surrounding blanks, and apostrophes are matched as part of the
    // name; the text with quotes and OR finds no row, like any unknown name.
    checkCases(drug, [&](const QString &name) { return drug.getDrugIDFromGenericName(name); },
               {
                   {"Carprofen", 1, 0},
                   {"CARPROFEN", 1, 0},
                   {"O'Neil's Elixir", 2, 0},
                   {" o'neil's elixir ", 2, 0},
                   {"Nothing", 0, ErrorNumber::NoCurrentRow},
                   {"x' OR '1'='1", 0, ErrorNumber::NoCurrentRow},
                   {"Bigdrug", 0, ErrorNumber::Overflow},
               },
               true);
    // Even failed look-ups reach the test only as raised errors, with no box shown.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(NameLookupTest, BrandNames)
{
    DrugByDrug drug;
    checkCases(drug, [&](const QString &name) { return drug.getDrugIDFromBrandName(name); },
               {
                   {"Rimadyl", 1, 0},
                   {"rimadyl", 1, 0},
                   {"Dr. O'Brien's Drops", 1, 0},
                   {"DR. O'BRIEN'S DROPS ", 1, 0},
                   {"Shared", 5, 0}, // two drugs share it: the first row stored wins
                   {"Nope", 0, ErrorNumber::NoCurrentRow},
                   {"x' OR '1'='1", 0, ErrorNumber::NoCurrentRow},
                   {"Bigbrand", 0, ErrorNumber::Overflow},
               },
               true);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(NameLookupTest, CategoryNamesLeaveTheDrugAlone)
{
    CategoryInteractionsByDrug interactions;
    // false: the category look-up returns the category ID but leaves drugID at -7.
    checkCases(interactions,
               [&](const QString &name) { return interactions.getCategoryIDFromCategoryName(name); },
               {
                   {"NSAIDs", 10, 0},
                   {"nsaids", 10, 0},
                   {"O'Reilly's Group", 13, 0},
                   {"None", 0, ErrorNumber::NoCurrentRow},
               },
               false);
}

TEST_F(NameLookupTest, AnEmptyGenericNameMeansDrugName)
{
    DrugByDrug drug;
    drug.setDrugName(QStringLiteral("o'neil's elixir"));
    // With no name given, or a null one, the look-up uses drugName, matched without regard to
    // case.
    EXPECT_EQ(drug.getDrugIDFromGenericName(), 2);
    EXPECT_EQ(drug.getDrugIDFromGenericName(QString()), 2);
    // An explicit name wins over drugName; the hit stores its ID in drugID and leaves drugName as
    // it was set.
    EXPECT_EQ(drug.getDrugIDFromGenericName(QStringLiteral("Meloxicam")), 3);
    EXPECT_EQ(drug.drugID(), 3);
    EXPECT_EQ(drug.drugName(), QStringLiteral("o'neil's elixir"));
}

TEST_F(NameLookupTest, EveryClassLooksUpThroughItsInterface)
{
    for (const QString &id : AnyTopic::identifiers()) {
        SCOPED_TRACE(id.toStdString());
        AnyTopic topic = AnyTopic::create(id);
        if (!topic.getDrugIDFromGenericName)
            continue; // the washout class has getters instead
        EXPECT_EQ(topic.getDrugIDFromGenericName(QStringLiteral("meloxicam")), 3);
        // The brand look-up runs last, so drugID holds its result, 1, not meloxicam's 3.
        EXPECT_EQ(topic.getDrugIDFromBrandName(QStringLiteral("novox")), 1);
        EXPECT_EQ(topic.drugID(), 1);
        // A token built before the look-up changed drugID no longer fits.
        const QString staleToken = tokenFor(3);
        EXPECT_EQ(errorNumberOf([&] { topic.createRS(staleToken); }), ErrorNumber::TokenError);
        // A token for the current drugID is accepted, and the opened rows must be closed with
        // cleanup before the next class.
        topic.createRS(tokenFor(topic.drugID()));
        EXPECT_TRUE(topic.qrs()->isOpen());
        topic.cleanup();
    }
}
