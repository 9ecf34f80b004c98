/*
 * Tests the drug-note object against a drug database and an empty client database, built fresh for
 * each test. Notes are read back with a separate rsGeneratorC query, so the class under test never
 * checks itself. The tests cover these cases: storing a note twice, round-tripping texts that
 * SQLTidy has made safe, refusing texts that are not, a write refused by a database trigger, and
 * drug look-ups by generic and brand name, including an ID too large for 16 bits.
 */
#include "ClassCode.h"
#include "TestErrors.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLTidy.h"
#include "rsGeneratorC.h"
#include "vetComments.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Drug 40000 lies beyond the 16-bit range of DrugID, which makes the generic-name look-up raise
// the overflow error.
const char *const kDrugRows =
    "INSERT INTO drugs VALUES (12, 'Carprofen', '', '', ''), (40, 'Amoxicillin', '', '', ''),"
    " (40000, 'Out Of Range', '', '', '');"
    "INSERT INTO brandNames VALUES (12, 'Rimadyl'), (40, 'Clavamox');";

class VetCommentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QString::fromUtf8(kDrugRows));
        // Built with no rows; the vetComments table lives here.
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString());
    }

    // Every note row of the drug, read apart from the class under test.
    static QList<QVariant> notesOf(qint16 drugID)
    {
        // Its own connection, opened and closed here, apart from the object under test.
        rsGeneratorC query;
        const QString sql = QStringLiteral("SELECT Vet_Comment FROM vetComments WHERE DrugID = ") + QString::number(drugID);
        query.newStrSQL(sql);
        query.createRS(MakeClassCode(sql.size()));
        QList<QVariant> notes;
        for (std::shared_ptr<Recordset> rs = query.qrs(); !rs->eof(); rs->moveNext())
            notes << rs->value(0);
        query.cleanup();
        return notes;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService boxes;
};
}

TEST_F(VetCommentsTest, AddNoteTwiceKeepsOneNoteWithTheSecondText)
{
    auto notes = ObjectFactory::createAs<IvetComments>(QStringLiteral("KORCLIENT.vetComments"));
    EXPECT_TRUE(notes->AddNote(12, QStringLiteral("first")));
    EXPECT_TRUE(notes->AddNote(12, QStringLiteral("second")));
    EXPECT_EQ(notesOf(12), (QList<QVariant>{QStringLiteral("second")}));
    // An empty note replaces the text; the row is kept and not deleted.
    EXPECT_TRUE(notes->AddNote(12, QString()));
    EXPECT_EQ(notesOf(12), (QList<QVariant>{QString()}));
    EXPECT_TRUE(notesOf(40).isEmpty());
    // AddNote leaves the key and the recordset alone.
    EXPECT_EQ(notes->DrugID(), 0);
    EXPECT_FALSE(notes->qrs()->isOpen());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(VetCommentsTest, ANoteMadeSafeByTheCallerRoundTripsExactly)
{
    const QStringList typed{
        QStringLiteral("Don't give with 'other' NSAIDs"),
        QStringLiteral("He said \"twice daily\""),
        QStringLiteral("Line one\r\nLine two\r\n\r\nLine four"),
        QStringLiteral("007"),
        QStringLiteral("''"),
        QStringLiteral("x'); DELETE FROM vetComments; --"),
    };
    vetComments notes;
    notes.setDrugID(40);
    for (const QString &text : typed) {
        SCOPED_TRACE(text.toStdString());
        // The main window's part: blanks around dropped, apostrophes doubled.
        ASSERT_TRUE(notes.AddNote(40, SQLTidy(QStringLiteral("  ") + text + QStringLiteral(" "))));
        notes.createRS();
        std::shared_ptr<Recordset> rs = notes.qrs();
        ASSERT_FALSE(rs->eof());
        const QVariant stored = rs->value(QStringLiteral("Vet_Comment"));
        // "007" and the other texts stay strings, never numbers.
        EXPECT_EQ(stored.typeId(), QMetaType::QString);
        EXPECT_EQ(stored.toString(), text);
        EXPECT_EQ(rs->value(QStringLiteral("DrugID")).toInt(), 40);
        rs->moveNext();
        // Repeated AddNote calls for drug 40 keep exactly one row.
        EXPECT_TRUE(rs->eof());
        notes.cleanup();
    }
}

TEST_F(VetCommentsTest, ANoteThatIsNotMadeSafeIsRefusedAndNothingIsWritten)
{
    vetComments notes;
    ASSERT_TRUE(notes.AddNote(12, QStringLiteral("kept")));
    // A lone apostrophe, an unpaired quote that ends the text, and three apostrophes are each
    // refused as not made safe.
    for (const QString &raw : {QStringLiteral("Don't"), QStringLiteral("x' WHERE 0 = 1; --"), QStringLiteral("'''")}) {
        SCOPED_TRACE(raw.toStdString());
        // The error number here is 5.
        EXPECT_EQ(errorNumberOf([&] { notes.AddNote(12, raw); }), 5);
    }
    // The refusals wrote nothing over the stored note.
    EXPECT_EQ(notesOf(12), (QList<QVariant>{QStringLiteral("kept")}));
    // Nothing stayed open.
    EXPECT_EQ(errorNumberOf([&] { notes.cleanup(); }), ErrorNumber::ClosedObject);
}

TEST_F(VetCommentsTest, AFailedWriteShowsTheBoxAndReportsIt)
{
    runScript(env.programFile(QStringLiteral("qelclients.mdb")),
              QStringLiteral("INSERT INTO vetComments VALUES (12, 'old');"
                             "CREATE TRIGGER refuse BEFORE UPDATE ON vetComments BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    vetComments notes;
    EXPECT_FALSE(notes.AddNote(12, QStringLiteral("new")));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")));
    // The old text survives the refused update.
    EXPECT_EQ(notesOf(12), (QList<QVariant>{QStringLiteral("old")}));
    // The object serves on.
    EXPECT_TRUE(notes.AddNote(40, QStringLiteral("other drug")));
}

TEST_F(VetCommentsTest, DrugLookUpsReadTheDrugDatabase)
{
    vetComments notes;
    // Blanks and letter case are ignored.
    EXPECT_EQ(notes.getDrugIDFromGenericName(QStringLiteral(" carprofen ")), 12);
    EXPECT_EQ(notes.getDrugIDFromBrandName(QStringLiteral("CLAVAMOX")), 40);
    // The last successful look-up sets DrugID.
    EXPECT_EQ(notes.DrugID(), 40);
    EXPECT_EQ(errorNumberOf([&] { notes.getDrugIDFromBrandName(QStringLiteral("Metacam")); }), ErrorNumber::NoCurrentRow);
    // 40000 exceeds 32767, the largest qint16.
    EXPECT_EQ(errorNumberOf([&] { notes.getDrugIDFromGenericName(QStringLiteral("Out Of Range")); }),
              ErrorNumber::Overflow);
    // No name property to fall back on.
    EXPECT_EQ(errorNumberOf([&] { notes.getDrugIDFromGenericName(); }), ErrorNumber::NoCurrentRow);
    // The failed look-ups leave DrugID at 40.
    EXPECT_EQ(notes.DrugID(), 40);

    // The note query of a drug without a note is empty; cleanup leaves the drug look-ups working.
    notes.createRS();
    // Drug 40 got no note in this test, so its note query is empty.
    EXPECT_TRUE(notes.qrs()->eof());
    notes.cleanup();
    EXPECT_EQ(notes.getDrugIDFromGenericName(QStringLiteral("Amoxicillin")), 40);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
