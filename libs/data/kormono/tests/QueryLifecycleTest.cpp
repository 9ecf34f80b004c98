#include "BrandNamesByDrug.h"
#include "DosagesByDrug.h"
#include "DxoError.h"
#include "KormonoTest.h"
#include "Recordset.h"

#include <QDir>
#include <QFile>

namespace {
class QueryLifecycleTest : public KormonoTest {};
}

TEST_F(QueryLifecycleTest, CleanupClosesWhatAQueryLeftOpenAndFailsWhenNothingIs)
{
    BrandNamesByDrug brands;
    // A new object: nothing to close, and its recordset is not open.
    EXPECT_FALSE(brands.qrs()->isOpen());
    EXPECT_EQ(errorNumberOf([&] { brands.cleanup(); }), ErrorNumber::ClosedObject);

    // A look-up closes its own rows, so cleanup after it finds nothing open.
    EXPECT_EQ(brands.getDrugIDFromBrandName(QStringLiteral("Rimadyl")), 1);
    EXPECT_EQ(errorNumberOf([&] { brands.cleanup(); }), ErrorNumber::ClosedObject);

    // A failed look-up leaves its rows for cleanup.
    EXPECT_EQ(errorNumberOf([&] { brands.getDrugIDFromBrandName(QStringLiteral("Nope")); }), ErrorNumber::NoCurrentRow);
    brands.cleanup();
    EXPECT_EQ(errorNumberOf([&] { brands.cleanup(); }), ErrorNumber::ClosedObject);

    // The object serves again after cleanup; the caller's recordset sees the close.
    brands.setDrugID(1);
    brands.createRS(tokenFor(1));
    std::shared_ptr<Recordset> rs = brands.qrs();
    EXPECT_EQ(rs->recordCount(), 3);
    brands.cleanup();
    EXPECT_FALSE(rs->isOpen());
    EXPECT_EQ(brands.qrs(), rs); // qrs keeps the closed recordset until the next query
    brands.setDrugID(3);
    brands.createRS(tokenFor(3));
    EXPECT_EQ(brands.qrs()->recordCount(), 2);
    brands.cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // The recordset property takes a recordset: nothing is refused and the old one stays.
    const std::shared_ptr<Recordset> current = brands.qrs();
    EXPECT_EQ(errorNumberOf([&] { brands.setQrs(nullptr); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(brands.qrs(), current);
}

TEST_F(QueryLifecycleTest, ASecondCreateRSWithoutCleanupKeepsTheFirstRowsAndShowsTheBox)
{
    DosagesByDrug dosages;
    dosages.setDrugID(1);
    dosages.createRS(tokenFor(1));
    dosages.setDrugID(3);
    dosages.createRS(tokenFor(3));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")));
    EXPECT_EQ(dosages.qrs()->recordCount(), 6); // still drug 1's rows
    dosages.cleanup();
}

TEST_F(QueryLifecycleTest, ADatabaseErrorReachesTheCallerAsAClosedRecordset)
{
    QFile::remove(QDir(env.programDir()).filePath(QStringLiteral("QEL.mde")));
    DosagesByDrug dosages;
    dosages.setDrugID(1);
    dosages.createRS(tokenFor(1));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(errorNumberOf([&] { dosages.qrs()->eof(); }), ErrorNumber::ClosedObject);
    // A look-up then fails when it reads its field.
    EXPECT_EQ(errorNumberOf([&] { dosages.getDrugIDFromGenericName(QStringLiteral("Carprofen")); }),
              ErrorNumber::ClosedObject);
    EXPECT_EQ(boxes.boxes().size(), 2);
}
