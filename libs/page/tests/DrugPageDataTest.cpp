/*
 * Runs DrugPageData and PracticeInfo against a drug database built from its schema and seeded with
 * three drugs, and against the shared settings store. Each test checks the returned values and
 * counts the message boxes recorded: none on success, and one per failing query, which also throws
 * DxoError. Extra rows and dropped tables are applied by scripts on the same database file before
 * the call under test.
 */
#include "DrugPageData.h"
#include "DxoError.h"
#include "KorbaseTestEnvironment.h"
#include "PracticeInfo.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"

#include <gtest/gtest.h>

namespace {

// Carprofen (5) has two brands stored out of name order, client information of both sizes
// stored out of display order, and washout comments; Xylazine (2) has one brand and rows of
// its own; Abcdef (1) has nothing.
const char *const Rows =
    "INSERT INTO drugs (DrugID, Generic_Name) VALUES (5, 'Carprofen'), (2, 'Xylazine'), (1, 'Abcdef');"
    "INSERT INTO brandNames VALUES (5, 'Rimadyl'), (2, 'Rompun'), (5, 'novox');"
    "INSERT INTO clientInfo VALUES"
    " (5, 'Cats', 'Small Animal', 'cats'), (5, 'General', 'Large Animal', 'large-general'),"
    " (2, 'General', 'Small Animal', 'other drug'), (5, 'General', 'Small Animal', 'small-general'),"
    " (5, 'Horses', 'Large Animal', 'horses'), (5, 'General', 'General', 'general-general'),"
    " (5, 'Dogs', 'Small Animal', 'dogs');"
    "INSERT INTO washout_Periods VALUES (5, 7, 'Wait 7 days.'), (2, 0, '');";

class DrugPageDataTest : public ::testing::Test {
protected:
    // Each test gets a freshly built database, so scripts that drop tables cannot reach other
    // tests.
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(Rows));
    }

    // Reduces rows to their texts, so a case can list the expected rows by text alone, in the
    // order returned.
    static QStringList texts(const QList<AnimalTextRow> &rows)
    {
        QStringList found;
        for (const AnimalTextRow &row : rows)
            found << row.text;
        return found;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService boxes;
};

TEST_F(DrugPageDataTest, GenericNameOfADrugAndNothingForAnIdWithoutOne)
{
    // Adds a drug with a Null name and one with a negative ID, which is looked up like any other.
    runScript(env.programFile(QStringLiteral("QEL.mde")),
              QStringLiteral("INSERT INTO drugs (DrugID, Generic_Name) VALUES (7, NULL), (-3, 'Negative');"));
    EXPECT_EQ(DrugPageData::genericName(5), std::optional<QString>(QStringLiteral("Carprofen")));
    EXPECT_EQ(DrugPageData::genericName(-3), std::optional<QString>(QStringLiteral("Negative")));
    // A drug whose name is Null is still a drug.
    EXPECT_EQ(DrugPageData::genericName(7), std::optional<QString>(QString()));
    // IDs 9 and 0 have no drug row, so the result is nullopt rather than an empty name.
    EXPECT_EQ(DrugPageData::genericName(9), std::nullopt);
    EXPECT_EQ(DrugPageData::genericName(0), std::nullopt);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Dropping the table makes the next query fail: one box is recorded and DxoError is thrown.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DROP TABLE drugs;"));
    EXPECT_THROW(DrugPageData::genericName(5), DxoError);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(DrugPageDataTest, BrandNamesInNameOrderAndWashoutComments)
{
    EXPECT_EQ(DrugPageData::brandNames(5), (QStringList{"novox", "Rimadyl"}));
    EXPECT_EQ(DrugPageData::brandNames(2), QStringList{"Rompun"});
    EXPECT_EQ(DrugPageData::brandNames(1), QStringList());
    EXPECT_EQ(DrugPageData::washoutComments(5), QStringLiteral("Wait 7 days."));
    // Drug 2 has a washout row with empty comments and drug 1 has none; both read as "".
    EXPECT_EQ(DrugPageData::washoutComments(2), QString());
    EXPECT_EQ(DrugPageData::washoutComments(1), QString());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(DrugPageDataTest, ClientInformationOfEachChoiceInStoredOrder)
{
    // Drug 5's six rows in insert order; drug 2's row never appears.
    const QStringList all{"cats", "large-general", "small-general", "horses", "general-general", "dogs"};
    const struct {
        const char *size;
        const char *type;
        QStringList rows;
    } cases[] = {
        {"Both", "", all},
        {"Small", "", {"cats", "small-general", "general-general", "dogs"}},
        {"Large", "", {"large-general", "horses", "general-general"}},
        {"Small", "Cats", {"cats", "small-general", "general-general"}},
        {"Large", "Horses", {"large-general", "horses", "general-general"}},
        // Any other size without a type keeps every row.
        {"", "", all},
    };
    for (const auto &c : cases) {
        const ClientInfoChoice choice{QLatin1String(c.size), QLatin1String(c.type)};
        EXPECT_EQ(texts(DrugPageData::clientInfoRows(5, choice)), c.rows) << c.size << " / " << c.type;
    }
    // The rows keep their size and type, not only their text: the first is Small Animal / Cats,
    // and the General / General row comes last.
    const QList<AnimalTextRow> rows = DrugPageData::clientInfoRows(5, {QStringLiteral("Small"), QStringLiteral("Cats")});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (AnimalTextRow{"Small Animal", "Cats", "cats"}));
    EXPECT_EQ(rows[2], (AnimalTextRow{"General", "General", "general-general"}));
    EXPECT_TRUE(DrugPageData::clientInfoRows(1, {QStringLiteral("Both"), QString()}).isEmpty());
}

TEST_F(DrugPageDataTest, AFailingQueryShowsTheDatabaseBoxAndFails)
{
    // Both tables are dropped at once; each failing call adds exactly one box, so the count
    // reaches 2.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DROP TABLE brandNames; DROP TABLE clientInfo;"));
    EXPECT_THROW(DrugPageData::brandNames(5), DxoError);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_THROW(DrugPageData::clientInfoRows(5, {QStringLiteral("Both"), QString()}), DxoError);
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_F(DrugPageDataTest, PracticeInfoReadsEachValueAndFailsOnAMissingOne)
{
    const RegistryKey key = RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"));
    EXPECT_THROW(PracticeInfo::read(), DxoError); // no Practice_Settings
    key.SubKeys().Add(QStringLiteral("Practice_Settings"));
    const QStringList names{"Name", "Addr1", "Addr2", "City", "State", "ZIP", "Phone", "Fax", "Email"};
    for (const QString &name : names)
        key.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(name, QStringLiteral("<%1>").arg(name));
    const PracticeInfo info = PracticeInfo::read();
    EXPECT_EQ(QStringList({info.name, info.addr1, info.addr2, info.city, info.state, info.zip, info.phone}),
              (QStringList{"<Name>", "<Addr1>", "<Addr2>", "<City>", "<State>", "<ZIP>", "<Phone>"}));
    // Removing a single value is enough to make the whole read fail.
    key.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Remove(QStringLiteral("ZIP"));
    EXPECT_THROW(PracticeInfo::read(), DxoError);
}

}
