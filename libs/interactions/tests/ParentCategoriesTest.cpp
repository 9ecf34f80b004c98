/*
 * Tests a drug's category lookup, both through IParentCategories created as
 * KORIAX.ParentCategories and through ParentCategories directly. The fixture stores drug 1's links
 * out of ID order, with one link to a missing category. This shows both the stored row order and
 * the join dropping that link. A query is chosen with a setter, run by createRS, read through qrs
 * and closed by cleanup; rows flattens the current recordset into text. Other tests cover an ID
 * list that must hold only numbers, the generic-name lookup, the recordset held before any query,
 * and two factory-created objects.
 */
#include "DummyLabel.h"
#include "DxoError.h"
#include "IInterax.h"
#include "IParentCategories.h"
#include "KoriaxTest.h"
#include "ObjectFactory.h"
#include "ParentCategories.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {
class ParentCategoriesTest : public KoriaxTest {
protected:
    void SetUp() override
    {
        KoriaxTest::SetUp();
        // Drug 1's links are stored out of ID order, one of them to a category that is gone.
        runOnDatabase(QStringLiteral(
            "INSERT INTO drugs VALUES (1, 'O''Brien Tonic', '', '', ''), (2, 'Second', '', '', ''), (3, 'Third', '', '', '');"
            "INSERT INTO categories VALUES (7, 'Seven'), (8, 'Eight'), (9, 'Nine');"
            "INSERT INTO drugsToCategories VALUES (1, 8), (2, 9), (1, 99), (1, 7), (3, 7);"));
    }

    static QStringList rows(IParentCategories &categories)
    {
        QStringList result;
        Recordset &rs = *categories.qrs();
        // Reading runs from the current row to the end and leaves the recordset at eof. Each row
        // becomes link drug, link category, category ID and name, e.g. "1:8:8:Eight".
        for (; !rs.eof(); rs.moveNext()) {
            result.append(VariantConvert::toText(rs.value(QStringLiteral("dtc.DrugID"))) + QLatin1Char(':')
                          + VariantConvert::toText(rs.value(QStringLiteral("dtc.CategoryID"))) + QLatin1Char(':')
                          + VariantConvert::toText(rs.value(QStringLiteral("c.CategoryID"))) + QLatin1Char(':')
                          + VariantConvert::toText(rs.value(QStringLiteral("Category"))));
        }
        return result;
    }
};
}

TEST_F(ParentCategoriesTest, ListsADrugsCategoriesInStoredOrderWithAnyToken)
{
    const std::unique_ptr<IParentCategories> categories =
        ObjectFactory::createAs<IParentCategories>(QStringLiteral("KORIAX.ParentCategories"));
    // Drug 0 has no links and drug 4 has no row at all; both give no rows.
    const struct {
        qint16 drugID;
        QStringList rows;
    } cases[] = {
        {1, {"1:8:8:Eight", "1:7:7:Seven"}}, // the link to a missing category is lost
        {0, {}},
        {4, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drugID);
        categories->setDrugID(c.drugID);
        // The token is arbitrary text; the rows must not depend on it.
        categories->createRS(QStringLiteral("not a token"));
        EXPECT_EQ(rows(*categories), c.rows);
        // The query is closed before the next case sets another drug ID.
        categories->cleanup();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ParentCategoriesTest, SeveralDrugsAreReadAsNumbersOnly)
{
    ParentCategories categories;
    categories.setMDIDstr(QStringLiteral(" 2 ,3"));
    // With the second argument true, the lookup uses the list from setMDIDstr, read despite its
    // spaces.
    categories.createRS(QString(), true);
    EXPECT_EQ(rows(categories), (QStringList{"2:9:9:Nine", "3:7:7:Seven"}));
    categories.cleanup();
    // The last statement and recordset are kept so that the refused cases can be compared against
    // them.
    const QString lastStatement = categories.statement();
    const std::shared_ptr<Recordset> lastRows = categories.qrs();

    const struct {
        QString list;
        qint32 error;
    } refused[] = {
        {"1) OR (1=1", ErrorNumber::TypeMismatch},
        {"1,2; DROP TABLE drugs", ErrorNumber::TypeMismatch},
        {"1,,2", ErrorNumber::TypeMismatch},
        {"", ErrorNumber::TypeMismatch},
        {"0x10", ErrorNumber::TypeMismatch},
        {"40000", ErrorNumber::Overflow},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.list.toStdString());
        categories.setMDIDstr(c.list);
        // Each list is refused for holding text, an empty item, hex or a number past qint16, and
        // no statement is built.
        EXPECT_EQ(errorNumberOf([&] { categories.createRS(QString(), true); }), c.error);
        // Nothing ran: the last statement and its rows are as they were.
        EXPECT_EQ(categories.statement(), lastStatement);
        EXPECT_EQ(categories.qrs(), lastRows);
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ParentCategoriesTest, GenericNameLookUp)
{
    ParentCategories categories;
    // With no query run yet, cleanup finds no open rows and fails with ClosedObject.
    EXPECT_EQ(errorNumberOf([&] { categories.cleanup(); }), ErrorNumber::ClosedObject);

    // The name matches the stored one regardless of case, apostrophe included.
    categories.setDrugGenName(QStringLiteral("o'brien tonic"));
    EXPECT_EQ(categories.getDrugIDFromGenName(), 1);
    EXPECT_EQ(categories.drugID(), 1);

    categories.setDrugGenName(QStringLiteral("Nobody"));
    EXPECT_EQ(errorNumberOf([&] { categories.getDrugIDFromGenName(); }), ErrorNumber::NoCurrentRow);
    // A failed look-up keeps the drug ID from the last one that succeeded.
    EXPECT_EQ(categories.drugID(), 1);
    EXPECT_EQ(errorNumberOf([&] { categories.cleanup(); }), 0); // closes the failed look-up's rows
}

TEST_F(ParentCategoriesTest, RecordsetBeforeAnyQueryIsNewAndKept)
{
    ParentCategories categories;
    // Before any query, qrs hands out a new, unopened recordset and keeps returning that same
    // object.
    const std::shared_ptr<Recordset> first = categories.qrs();
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(categories.qrs(), first);
    // A null recordset is refused with TypeMismatch.
    EXPECT_EQ(errorNumberOf([&] { categories.setQrs(nullptr); }), ErrorNumber::TypeMismatch);
}

TEST(DummyLabelTest, ShowsNothing)
{
    const std::unique_ptr<ProgressLabel> label =
        ObjectFactory::createAs<ProgressLabel>(QStringLiteral("koriax.dummylabel"));
    label->setCaption(QStringLiteral("abc"));
    label->Refresh();
    // DummyLabel keeps no caption, so the text set above reads back empty.
    EXPECT_EQ(label->Caption(), QString());
}

TEST(KoriaxIdentifiersTest, CheckersAreCreatedByProgrammaticIdentifier)
{
    for (const char *id : {"KORIAX.Interaxiom", "KORIAX.OneDrugInterax"}) {
        SCOPED_TRACE(id);
        // Both identifiers must yield an object usable as IInterax.
        EXPECT_NE(ObjectFactory::createAs<IInterax>(QString::fromLatin1(id)), nullptr);
    }
}
