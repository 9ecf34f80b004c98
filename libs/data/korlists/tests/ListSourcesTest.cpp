/*
 * Tests the KORLISTS list sources against drug and client databases built from schema files and
 * seeded rows. The tests cover column names and order, sorting without regard to letter case,
 * joins, name look-ups and their errors, and whether a message box appears when a database is
 * missing. SetUp rebuilds both databases for each test, and RecordingMessageService collects every
 * box so a test can assert that none appeared.
 */
#include "Drugs_In_BodySystem.h"
#include "TestErrors.h"
#include "Drugs_In_Category.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "RecordingMessageService.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Names in mixed letter case: the lists sort them as Jet did, without regard to case.
const char *const kDrugRows =
    "INSERT INTO drugs VALUES (1, 'Carprofen', '', '', ''), (2, 'butorphanol', '', '', ''),"
    " (3, 'Amoxicillin', '', '', ''), (4, 'Meloxicam', '', '', '');"
    "INSERT INTO brandNames VALUES (1, 'Rimadyl'), (4, 'metacam'), (1, 'Novox'), (2, 'Torbugesic');"
    "INSERT INTO categories VALUES (7, 'NSAIDs'), (5, 'Anti''Inflammatories'), (9, 'antibiotics'),"
    " (11, 'Huge'), (40000, 'Too Big');"
    "INSERT INTO drugsToCategories VALUES (4, 5), (1, 5), (3, 9), (1, 7);"
    "INSERT INTO bodySystems VALUES (3, 'Musculoskeletal'), (2, 'gastrointestinal'), (8, 'Cardio''vascular');"
    "INSERT INTO drugsToBodySystems VALUES (4, 3), (1, 3), (2, 2);";

// Client 3 has no patients, so the inner join leaves it out; client 1 has three.
const char *const kClientRows =
    "INSERT INTO clients (Client_ID, Name, Address1) VALUES (1, 'Smith', '1 Elm St'), (2, 'adams', '2 Oak Ave'),"
    " (3, 'Nobody', '3 Pine Rd');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (10, 1, 'Rex', 'Dog', 'Small Animal'), (11, 1, 'Tom', 'Cat', 'Small Animal'),"
    " (12, 1, 'Dobbin', 'Horse', 'Large Animal'), (13, 2, 'Bella', 'Dog', 'Small Animal');";

// Every row of the recordset, as "field 0|field 1".
QStringList firstTwoColumns(Recordset &rs)
{
    QStringList rows;
    // Reads from the current row to the end and leaves the recordset at eof, so a second call on
    // the same recordset returns nothing.
    for (; !rs.eof(); rs.moveNext())
        rows << rs.value(0).toString() + QLatin1Char('|') + rs.value(1).toString();
    return rows;
}

// Every value of one named column, from the current row to the end; like firstTwoColumns, it uses
// up the recordset.
QStringList columnByName(Recordset &rs, const QString &name)
{
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values << rs.value(name).toString();
    return values;
}

// One fixed list: its factory identifier, its expected field names and its expected rows in
// firstTwoColumns form.
struct FixedListCase {
    const char *id;
    QStringList columns;
    QStringList rows;
};

const QList<FixedListCase> &fixedDrugLists()
{
    // Expected orders ignore letter case, so butorphanol sorts between Amoxicillin and Carprofen.
    // The doubled apostrophes in kDrugRows come back as a single one.
    static const QList<FixedListCase> cases = {
        {"KORLISTS.Generic_Name", {"DrugID", "Generic_Name"}, {"3|Amoxicillin", "2|butorphanol", "1|Carprofen", "4|Meloxicam"}},
        {"KORLISTS.Brand_Name", {"DrugID", "Brand_Name"}, {"4|metacam", "1|Novox", "1|Rimadyl", "2|Torbugesic"}},
        {"KORLISTS.Category", {"CategoryID", "Category"},
         {"5|Anti'Inflammatories", "9|antibiotics", "11|Huge", "7|NSAIDs", "40000|Too Big"}},
        {"KORLISTS.Body_System", {"Body_SystemID", "Body_System"},
         {"8|Cardio'vascular", "2|gastrointestinal", "3|Musculoskeletal"}},
    };
    return cases;
}

class ListSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both databases are rebuilt before every test, so a file removed or a database emptied in
        // one test does not reach another.
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QString::fromUtf8(kDrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString::fromUtf8(kClientRows));
    }

    KorbaseTestEnvironment env;
    // Records message boxes instead of showing them, and tests check its list to see whether a
    // database error was reported.
    RecordingMessageService boxes;
};
}

TEST_F(ListSourcesTest, FixedDrugListsQueryAtCreationWithTheirColumnsAndOrder)
{
    for (const FixedListCase &c : fixedDrugLists()) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<IListSource> list = ObjectFactory::createAs<IListSource>(QString::fromLatin1(c.id));
        std::shared_ptr<Recordset> rs = list->qrs();
        // Stops this case if the query did not open, since every later read would fail.
        ASSERT_TRUE(rs->isOpen());
        EXPECT_EQ(rs->fieldNames(), c.columns);
        EXPECT_EQ(firstTwoColumns(*rs), c.rows);
        list->cleanup();
        // The recordset obtained before cleanup is the one that cleanup closes.
        EXPECT_FALSE(rs->isOpen());
        // Nothing is open any more.
        EXPECT_EQ(errorNumberOf([&] { list->cleanup(); }), ErrorNumber::ClosedObject);
    }
    // None of these creations may show a box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ListSourcesTest, EveryListOfAnEmptyDatabaseIsAtItsEndAtOnce)
{
    // Passing no rows rebuilds both databases with empty tables, replacing SetUp's data.
    env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QString());
    env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString());
    for (const char *id : {"KORLISTS.Generic_Name", "KORLISTS.Brand_Name", "KORLISTS.Category", "KORLISTS.Body_System",
                           "KORLISTS.Client_Patient"}) {
        SCOPED_TRACE(id);
        std::unique_ptr<IListSource> list = ObjectFactory::createAs<IListSource>(QString::fromLatin1(id));
        EXPECT_TRUE(list->qrs()->isOpen());
        EXPECT_TRUE(list->qrs()->eof());
        list->cleanup();
    }
    // Category 5 and body system 3 have drugs in the seeded data, so eof here shows the tables
    // were emptied.
    Drugs_In_Category category;
    category.setCategoryID(5);
    category.createRS();
    EXPECT_TRUE(category.qrs()->eof());
    Drugs_In_BodySystem bodySystem;
    bodySystem.setBodySystemID(3);
    bodySystem.createRS();
    EXPECT_TRUE(bodySystem.qrs()->eof());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ListSourcesTest, ClientPatientHasOneRowPerPatientByClientName)
{
    std::unique_ptr<IListSource> list = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Client_Patient"));
    std::shared_ptr<Recordset> rs = list->qrs();
    // Every column of clients, then every column of patients.
    EXPECT_EQ(rs->fieldNames().mid(0, 3), (QStringList{"Client_ID", "Name", "Address1"}));
    // The test expects the patients' columns to start at position 10.
    EXPECT_EQ(rs->fieldNames().mid(10), (QStringList{"Patient_ID", "Client_ID", "Patient_Name", "Patient_Type",
                                                     "Patient_Size"}));
    QStringList rows;
    for (; !rs->eof(); rs->moveNext()) {
        rows << rs->value(QStringLiteral("Name")).toString() + QStringLiteral(" / ")
                + rs->value(QStringLiteral("Patient_Name")).toString() + QLatin1Char('#')
                + rs->value(QStringLiteral("Patient_ID")).toString();
    }
    // The client without patients has no row; Smith's three patients come in no set order.
    ASSERT_EQ(rows.size(), 4);
    // Client names sort without regard to letter case, so adams comes before Smith.
    EXPECT_EQ(rows.first(), QStringLiteral("adams / Bella#13"));
    QStringList smith = rows.mid(1);
    smith.sort();
    EXPECT_EQ(smith, (QStringList{"Smith / Dobbin#12", "Smith / Rex#10", "Smith / Tom#11"}));
    list->cleanup();
}

TEST_F(ListSourcesTest, ClientPatientWithoutAClientDatabaseFailsItsCreationWithoutABox)
{
    // Without the client file, creation itself throws and no box appears, unlike a missing drug
    // database.
    QFile::remove(env.programFile(QStringLiteral("qelclients.mdb")));
    EXPECT_NE(errorNumberOf([] { ObjectFactory::create(QStringLiteral("KORLISTS.Client_Patient")); }), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ListSourcesTest, AMissingDrugDatabaseShowsOneBoxAndTheFirstReadFails)
{
    QFile::remove(env.programFile(QStringLiteral("QEL.mde")));
    std::unique_ptr<IListSource> list = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Generic_Name"));
    // A missing drug database is reported in exactly one box, and creation still returns an
    // object.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")));
    // The recordset left behind is not open, so reading it raises ClosedObject.
    EXPECT_EQ(errorNumberOf([&] { list->qrs()->eof(); }), ErrorNumber::ClosedObject);
}

TEST_F(ListSourcesTest, DrugsInCategoryFindsItsCategoryByNameAndListsItsDrugs)
{
    std::unique_ptr<IDrugs_In_Category> list =
        ObjectFactory::createAs<IDrugs_In_Category>(QStringLiteral("KORLISTS.Drugs_In_Category"));
    // Until createRS runs, the list holds a recordset that is not open.
    EXPECT_FALSE(list->qrs()->isOpen());
    // An apostrophe, blanks around and another letter case still find it.
    list->setCategoryName(QStringLiteral("  anti'inflammatories "));
    EXPECT_EQ(list->getCatIDFromCatName(), 5);
    EXPECT_EQ(list->categoryID(), 5);
    list->createRS();
    std::shared_ptr<Recordset> rs = list->qrs();
    // DrugID appears twice: once from drugs and once from dtc.*.
    EXPECT_EQ(rs->fieldNames(), (QStringList{"DrugID", "Generic_Name", "DrugID", "CategoryID"}));
    // Category 5 links drugs 4 and 1, listed by generic name: Carprofen before Meloxicam.
    EXPECT_EQ(columnByName(*rs, QStringLiteral("Generic_Name")), (QStringList{"Carprofen", "Meloxicam"}));
    list->cleanup();

    // A key never set lists the drugs of ID 0: none.
    Drugs_In_Category unset;
    unset.createRS();
    EXPECT_TRUE(unset.qrs()->eof());
    unset.cleanup();
}

TEST_F(ListSourcesTest, DrugsInBodySystemTakesTheArgumentBeforeTheProperty)
{
    Drugs_In_BodySystem list;
    list.setBodySystemName(QStringLiteral("Gastrointestinal"));
    // The argument wins over the property; the stored name is used only when the argument is
    // empty, as the next call shows.
    EXPECT_EQ(list.getBSIDFromBSName(QStringLiteral(" cardio'vascular ")), 8);
    EXPECT_EQ(list.getBSIDFromBSName(), 2);
    // The ID of the last successful look-up is kept.
    EXPECT_EQ(list.bodySystemID(), 2);
    list.setBodySystemID(3);
    list.createRS();
    EXPECT_EQ(list.qrs()->fieldNames(), (QStringList{"DrugID", "Generic_Name", "DrugID", "Body_SystemID"}));
    // Body system 3 links drugs 4 and 1.
    EXPECT_EQ(firstTwoColumns(*list.qrs()), (QStringList{"1|Carprofen", "4|Meloxicam"}));
    list.cleanup();
}

TEST_F(ListSourcesTest, LookUpsThatFindNoUsableRowRaiseAndKeepTheKey)
{
    Drugs_In_Category category;
    category.setCategoryID(9);
    category.setCategoryName(QStringLiteral("No such category"));
    // A name with no row raises NoCurrentRow, and the ID set before stays 9.
    EXPECT_EQ(errorNumberOf([&] { category.getCatIDFromCatName(); }), ErrorNumber::NoCurrentRow);
    EXPECT_EQ(category.categoryID(), 9);
    category.cleanup(); // the failed look-up's connection is still open

    category.setCategoryName(QStringLiteral("Too Big"));
    // Category ID 40000 is larger than a qint16 can hold, so the look-up raises Overflow and again
    // keeps 9.
    EXPECT_EQ(errorNumberOf([&] { category.getCatIDFromCatName(); }), ErrorNumber::Overflow);
    EXPECT_EQ(category.categoryID(), 9);
    category.cleanup();

    Drugs_In_BodySystem bodySystem;
    // A fresh object's look-up fails the same way for a body system that is not in the table.
    EXPECT_EQ(errorNumberOf([&] { bodySystem.getBSIDFromBSName(QStringLiteral("Nervous")); }),
              ErrorNumber::NoCurrentRow);
    bodySystem.cleanup();
    // Failed look-ups raise errors without showing any box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
