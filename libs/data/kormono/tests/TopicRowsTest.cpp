/*
 * Checks every KORMONO topic class as created from its programmatic identifier: which rows each
 * returns for a drug and in what order, what an unknown drug or a wrong token gives, how the
 * interaction classes filter by a second ID, and which column names the per-animal classes expose.
 * topicCases pairs each identifier with the fields to read and the rows drug 1 must give, each row
 * its fields joined with "|". rowsFor creates a fresh object, opens it with a token for the same
 * drug, reads every row and closes it with cleanup, so every case starts and ends with nothing
 * open.
 */
#include "AnyTopic.h"
#include "ClassCode.h"
#include "IAdverseEffectsByDrug.h"
#include "IBrandNamesByDrug.h"
#include "ICategoryInteractionsByDrug.h"
#include "IClientInfoByDrug.h"
#include "IContraindicationsByDrug.h"
#include "IDosagesByDrug.h"
#include "IDrugByDrug.h"
#include "IDrugFormsByDrug.h"
#include "IDrugInteractionsByDrug.h"
#include "IGeneralInteractionsByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "KormonoTest.h"
#include "ObjectFactory.h"
#include "Recordset.h"

namespace {
// One topic class: the fields rowsOf reads, in that order, and the rows expected for drug 1, with
// null fields as empty texts.
struct TopicCase {
    const char *programmaticId;
    QStringList fields;
    QStringList rowsOfDrug1;
};

// Display order of the per-animal topics: size by Sequencer, then type by Sequencer; the
// Ferret and Medium Animal rows have no entry in the animal tables.
const QStringList kPerAnimalOrder{"General|Small Animal|text", "Dog|Small Animal|text", "Cat|Small Animal|text",
                                  "General|Large Animal|text", "Horse|Large Animal|text",
                                  "Cattle|Large Animal|text"};

// Built once on first call and shared by every test; the trailing "|" of the DrugByDrug row and
// the "1|" general message are fields with no text.
const QList<TopicCase> &topicCases()
{
    // Client info is expected in its own order, unlike kPerAnimalOrder, and with rows of General
    // size and of a null size ("Dog||dog-null"); the category rows, like the drug rows, come in
    // the order of their names without regard to case (anticoagulants before Corticosteroids).
    static const QList<TopicCase> cases{
        {"KORMONO.DrugByDrug",
         {"DrugID", "Generic_Name", "Pharmacology", "Indications", "Comments"},
         {"1|Carprofen|carprofen pharmacology|carprofen indications|"}},
        {"KORMONO.BrandNamesByDrug", {"DrugID", "Brand_Name"}, {"1|Rimadyl", "1|Novox", "1|Dr. O'Brien's Drops"}},
        {"KORMONO.DrugFormsByDrug",
         {"DrugID", "Target", "Forms"},
         {"1|Veterinary|Tablets", "1|Human|None", "1|Veterinary|Injection"}},
        {"KORMONO.DosagesByDrug", {"Animal_Type", "Animal_Size", "Dosage_Info"}, kPerAnimalOrder},
        {"KORMONO.ContraindicationsByDrug", {"Animal_Type", "Animal_Size", "ContraIndications"}, kPerAnimalOrder},
        {"KORMONO.AdverseEffectsByDrug", {"Animal_Type", "Animal_Size", "Adverse_Effects"}, kPerAnimalOrder},
        {"KORMONO.ClientInfoByDrug",
         {"Animal_Type", "Animal_Size", "Client_Info"},
         {"Dog|Small Animal|dog-small", "General|Large Animal|gen-large", "Horse|Large Animal|horse-large",
          "General|General|gen-gen", "Cat|Small Animal|cat-small", "General|Small Animal|gen-small",
          "Dog|General|dog-gen", "Cattle|Large Animal|cattle-large", "Dog||dog-null"}},
        {"KORMONO.WashoutPeriodByDrug", {"DrugID", "Washout_Period", "Comments"}, {"1|7|NSAID washout"}},
        {"KORMONO.GeneralInteractionsByDrug", {"DrugID", "DrugInteractions"}, {"1|protein bound", "1|"}},
        // Ordered by the other drug's name without regard to case; a row whose other drug is
        // not in drugs is left out by the join.
        {"KORMONO.DrugInteractionsByDrug",
         {"DrugID", "Interacting_DrugID", "Interaction_Info", "srcID", "srcGName", "intrID", "intrGName"},
         {"1|4|amox|1|Carprofen|4|amoxicillin", "1|3|melox|1|Carprofen|3|Meloxicam",
          "1|5|zon|1|Carprofen|5|Zonisamide"}},
        {"KORMONO.CategoryInteractionsByDrug",
         {"DrugID", "Interacting_CategoryID", "Interaction_Info", "srcID", "srcGName", "CategoryID", "Category"},
         {"1|11|anticoag|1|Carprofen|11|anticoagulants", "1|12|cortico|1|Carprofen|12|Corticosteroids",
          "1|10|nsaid|1|Carprofen|10|NSAIDs"}},
    };
    return cases;
}

class TopicRowsTest : public KormonoTest {
protected:
    // Opens the topic for drugID with that drug's own token, so only the rows matter here, not the
    // token check.
    QStringList rowsFor(const TopicCase &c, qint16 drugID)
    {
        AnyTopic topic = AnyTopic::create(QString::fromLatin1(c.programmaticId));
        topic.setDrugID(drugID);
        topic.createRS(tokenFor(drugID));
        std::shared_ptr<Recordset> rs = topic.qrs();
        EXPECT_TRUE(rs->isOpen());
        // A recordset that did not open gives no rows instead of raising from rowsOf, so the other
        // classes still run; the EXPECT above reports it.
        const QStringList rows = rs->isOpen() ? rowsOf(*rs, c.fields) : QStringList();
        topic.cleanup();
        // The recordset the test holds must show the close made through the object.
        EXPECT_FALSE(rs->isOpen());
        return rows;
    }
};
}

// Each class must come back from the factory as its own interface, not just as an object.
TEST_F(TopicRowsTest, EveryClassIsCreatedByItsIdentifierWithItsInterface)
{
    EXPECT_TRUE(ObjectFactory::createAs<IDrugByDrug>(QStringLiteral("KORMONO.DrugByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IBrandNamesByDrug>(QStringLiteral("KORMONO.BrandNamesByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IDrugFormsByDrug>(QStringLiteral("KORMONO.DrugFormsByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IDosagesByDrug>(QStringLiteral("KORMONO.DosagesByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IContraindicationsByDrug>(QStringLiteral("KORMONO.ContraindicationsByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IAdverseEffectsByDrug>(QStringLiteral("KORMONO.AdverseEffectsByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IClientInfoByDrug>(QStringLiteral("KORMONO.ClientInfoByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IWashoutPeriodByDrug>(QStringLiteral("KORMONO.WashoutPeriodByDrug")));
    EXPECT_TRUE(
        ObjectFactory::createAs<IGeneralInteractionsByDrug>(QStringLiteral("KORMONO.GeneralInteractionsByDrug")));
    EXPECT_TRUE(ObjectFactory::createAs<IDrugInteractionsByDrug>(QStringLiteral("KORMONO.DrugInteractionsByDrug")));
    // The lowercase identifier shows that the factory matches identifiers without regard to case.
    EXPECT_TRUE(
        ObjectFactory::createAs<ICategoryInteractionsByDrug>(QStringLiteral("kormono.categoryinteractionsbydrug")));
}

TEST_F(TopicRowsTest, RowsOfADrugWithRowsInEverySizeAndTypeComeInDisplayOrder)
{
    for (const TopicCase &c : topicCases()) {
        SCOPED_TRACE(c.programmaticId);
        EXPECT_EQ(rowsFor(c, 1), c.rowsOfDrug1);
    }
    // Reading the rows of every topic shows no error box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(TopicRowsTest, ADrugWithoutRowsGivesAnOpenEmptyRecordset)
{
    // Drug 2 has its record and no topic rows; drug 77 does not exist at all.
    for (const TopicCase &c : topicCases()) {
        SCOPED_TRACE(c.programmaticId);
        // DrugByDrug would give drug 2's own record, so only the topic classes are held to zero
        // rows there; drug 77 gives none in every class.
        if (QLatin1String(c.programmaticId) != QLatin1String("KORMONO.DrugByDrug")) {
            EXPECT_EQ(rowsFor(c, 2), QStringList()) << "drug 2";
        }
        EXPECT_EQ(rowsFor(c, 77), QStringList()) << "drug 77";
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(TopicRowsTest, ARefusedTokenRaisesTheTokenErrorAndOpensNothing)
{
    for (const TopicCase &c : topicCases()) {
        SCOPED_TRACE(c.programmaticId);
        AnyTopic topic = AnyTopic::create(QString::fromLatin1(c.programmaticId));
        topic.setDrugID(1);
        try {
            // The token fits drug 2 while drugID is 1, so createRS must raise before opening
            // anything; reaching the next line counts as a failure.
            topic.createRS(tokenFor(2));
            ADD_FAILURE() << "token for drug 2 accepted for drug 1";
        } catch (const DxoError &e) {
            EXPECT_EQ(e.number(), ErrorNumber::TokenError);
            EXPECT_EQ(e.source(), QStringLiteral("DXO"));
            EXPECT_EQ(e.description(),
                      QStringLiteral("Fatal Error: Incorrect DLL Class ID. Please contact QEL Technical Support."));
        }
        // The refused call leaves qrs as a recordset that is not open.
        EXPECT_FALSE(topic.qrs()->isOpen());
        // Nothing to close: no connection was made.
        EXPECT_EQ(errorNumberOf(topic.cleanup), ErrorNumber::ClosedObject);
    }
}

TEST_F(TopicRowsTest, TheTokenIsCheckedAgainstTheSixteenBitDrugID)
{
    // Gives drug -2 one brand row, so the accepted negative ID shows that it really reads that
    // drug's rows.
    runOnDatabase(QStringLiteral("INSERT INTO brandNames VALUES (-2, 'Negative');"));
    const struct {
        qint16 drugID;
        QString token;
        qint32 error;
    } cases[] = {
        {-2, MakeClassCode(qint16(-2)), 0},                    // "FFFE"
        {-2, MakeClassCode(qint32(-2)), ErrorNumber::TokenError}, // "FFFFFFFE" is a 32-bit number's
        {0, MakeClassCode(qint16(0)), 0},
        {1, QStringLiteral("not a token"), ErrorNumber::TokenError},
    };
    // Only the token made from the 16-bit form of drugID is accepted: the same -2 written as a
    // 32-bit number, and a text that is no token, both raise TokenError.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        AnyTopic topic = AnyTopic::create(QStringLiteral("KORMONO.BrandNamesByDrug"));
        topic.setDrugID(c.drugID);
        EXPECT_EQ(errorNumberOf([&] { topic.createRS(c.token); }), c.error);
        if (c.error == 0) {
            // Drug -2 has the row inserted above; drug 0 has none, yet its recordset opens.
            EXPECT_EQ(topic.qrs()->recordCount(), c.drugID == -2 ? 1 : 0);
            topic.cleanup();
        }
    }
}

// createRS's second argument limits the rows to one other drug or category: 3 is only a drug
// partner of drug 1, 12 only a category partner, and -5 matches neither, so it gives no rows in
// either class.
TEST_F(TopicRowsTest, TheInteractionClassesFilterByTheOtherDrugOrCategory)
{
    const QStringList drugFields{"Interacting_DrugID", "intrGName"};
    const QStringList categoryFields{"Interacting_CategoryID", "Category"};
    const struct {
        qint16 other;
        QStringList drugRows;
        QStringList categoryRows;
    } cases[] = {
        {3, {"3|Meloxicam"}, {}},
        {12, {}, {"12|Corticosteroids"}},
        {-5, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        auto drugs = ObjectFactory::createAs<IDrugInteractionsByDrug>(QStringLiteral("KORMONO.DrugInteractionsByDrug"));
        drugs->setDrugID(1);
        drugs->createRS(tokenFor(1), c.other);
        EXPECT_EQ(rowsOf(*drugs->qrs(), drugFields), c.drugRows);
        // Each object is closed before the next one is opened, so every round starts with nothing
        // open.
        drugs->cleanup();

        auto categories =
            ObjectFactory::createAs<ICategoryInteractionsByDrug>(QStringLiteral("KORMONO.CategoryInteractionsByDrug"));
        categories->setDrugID(1);
        categories->createRS(tokenFor(1), c.other);
        EXPECT_EQ(rowsOf(*categories->qrs(), categoryFields), c.categoryRows);
        categories->cleanup();
    }
}

TEST_F(TopicRowsTest, PerAnimalTopicsKeepTheirColumnNames)
{
    // Dosages and adverse effects carry the size's and the type's Sequencer behind their own
    // columns; contraindications only their own.
    const struct {
        const char *programmaticId;
        QStringList fieldNames;
    } cases[] = {
        {"KORMONO.DosagesByDrug", {"DrugID", "Animal_Type", "Animal_Size", "Dosage_Info", "Sequencer", "Sequencer"}},
        {"KORMONO.AdverseEffectsByDrug",
         {"DrugID", "Animal_Type", "Animal_Size", "Adverse_Effects", "Sequencer", "Sequencer"}},
        {"KORMONO.ContraindicationsByDrug", {"DrugID", "Animal_Type", "Animal_Size", "ContraIndications"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.programmaticId);
        AnyTopic topic = AnyTopic::create(QString::fromLatin1(c.programmaticId));
        topic.setDrugID(1);
        topic.createRS(tokenFor(1));
        // fieldNames lists every column in order, so the repeated Sequencer appears twice.
        EXPECT_EQ(topic.qrs()->fieldNames(), c.fieldNames);
        // The first row: General / Small Animal, Sequencers 1 and 0.
        if (c.fieldNames.size() == 6) {
            EXPECT_EQ(topic.qrs()->value(4).toInt(), 1);
            EXPECT_EQ(topic.qrs()->value(5).toInt(), 0);
        }
        topic.cleanup();
    }
}
