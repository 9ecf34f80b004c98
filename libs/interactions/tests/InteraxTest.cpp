/*
 * Tests the two checkers created as KORIAX.Interaxiom and KORIAX.OneDrugInterax, both driven
 * through Interax with a list of drug IDs, a progress label and a token for the first drug. Each
 * test loads kRows into a fresh database and runs a check. It then reads four results: general
 * lines, drug-pair lines, category-pair lines, and the category IDs that run parallel to those
 * lines. The helpers turn short letter codes into the exact lines and IDs expected, including the
 * single empty entry a result holds when nothing was found. Further tests cover progress marks,
 * refused input, a null label, recovery after a database error and the 16-bit result limit.
 */
#include "ClassCode.h"
#include "DummyLabel.h"
#include "DxoError.h"
#include "IInterax.h"
#include "KoriaxTest.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"

#include <QFile>
#include <QHash>

namespace {
// Drugs A (1), B (2) and C (3) interact with every drug, themselves included, and with every
// category; B belongs to two categories. Drug 4 "D" has no interaction at all.
const char *const kRows = R"sql(
INSERT INTO drugs VALUES (1, 'A', '', '', ''), (2, 'B', '', '', ''), (3, 'C', '', '', ''), (4, 'D', '', '', '');
INSERT INTO categories VALUES (11, 'cA'), (12, 'cB'), (14, 'cB2'), (13, 'cC'), (15, 'cD');
INSERT INTO drugsToCategories VALUES (1, 11), (2, 12), (3, 13), (2, 14), (4, 15);
INSERT INTO generalInteractionMsgs VALUES (1, 'genA'), (1, ''), (1, NULL), (2, 'genB'), (3, 'genC');
INSERT INTO interactionsDrugToDrug SELECT a.DrugID, b.DrugID, a.Generic_Name || '>' || b.Generic_Name
  FROM drugs AS a, drugs AS b WHERE a.DrugID < 4 AND b.DrugID < 4;
INSERT INTO interactionsDrugToCategory SELECT d.DrugID, c.CategoryID, d.Generic_Name || '>' || c.Category
  FROM drugs AS d, categories AS c WHERE d.DrugID < 4 AND c.CategoryID < 15;
)sql";

// Maps letters to drug IDs; QHash::value turns an unknown letter into 0.
const QHash<QChar, qint16> kDrugIDs{{'A', 1}, {'B', 2}, {'C', 3}, {'D', 4}};
// Maps category names to IDs; cZero is 0 so that the category-zero test can build its expected ID.
const QHash<QString, qint16> kCategoryIDs{{"cA", 11}, {"cB", 12}, {"cB2", 14}, {"cC", 13}, {"cZero", 0}};

// Keeps letter order and repeats, so "ABA" gives {1, 2, 1}.
QList<qint16> drugsOf(const QString &letters)
{
    QList<qint16> ids;
    for (const QChar letter : letters)
        ids.append(kDrugIDs.value(letter));
    return ids;
}

// "AB" -> the line of A's interaction with drug B.
QStringList drugLines(const QStringList &pairs)
{
    QStringList lines;
    for (const QString &pair : pairs) {
        // For "AC" this builds the line whose tail "A>C" is the message kRows stores for that
        // pair.
        lines.append(QStringLiteral("[%1] has a known interaction with the drug [%2]: %1>%2").arg(pair.at(0), pair.at(1)));
    }
    // An empty list becomes one empty string, the form a checker reports when it found no line.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// "A:cB" -> the line of A's interaction with category cB.
QStringList categoryLines(const QStringList &pairs)
{
    QStringList lines;
    for (const QString &pair : pairs) {
        // The section from 0 to 0 is the text before the first colon, and the section from 1 with
        // no end is the rest, so "B:cB2" splits into "B" and "cB2".
        const QString drug = pair.section(QLatin1Char(':'), 0, 0);
        const QString category = pair.section(QLatin1Char(':'), 1);
        lines.append(QStringLiteral("[%1] has a known interaction with the category [%2]: %1>%2").arg(drug, category));
    }
    // The same single empty string as drugLines when there are no pairs.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

QList<qint16> categoryIDs(const QStringList &pairs)
{
    QList<qint16> ids;
    for (const QString &pair : pairs)
        ids.append(kCategoryIDs.value(pair.section(QLatin1Char(':'), 1)));
    // With no pairs the expected IDs are {0}, matching the one empty category line.
    return ids.isEmpty() ? QList<qint16>{0} : ids;
}

QStringList generalLines(const QString &drugs)
{
    QStringList lines;
    // "AC" gives "A: genA" and "C: genC"; drug 1's empty and NULL messages must produce no line of
    // their own.
    for (const QChar drug : drugs)
        lines.append(QStringLiteral("%1: gen%1").arg(drug));
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// The value a text result holds when a check found nothing.
const QStringList kNothing{QString()};

class InteraxTest : public KoriaxTest {
protected:
    void SetUp() override
    {
        KoriaxTest::SetUp();
        runOnDatabase(QString::fromUtf8(kRows));
    }

    static std::unique_ptr<IInterax> checker(const char *id)
    {
        // The checker is created by its programmatic identifier.
        return ObjectFactory::createAs<IInterax>(QString::fromLatin1(id));
    }

    // Interax over the drugs, with a token for the first one.
    static void check(IInterax &checker, QList<qint16> &drugs)
    {
        DummyLabel label;
        // DummyLabel lets the check run to its end; a null label would stop the call at its first
        // progress mark.
        check(checker, drugs, &label);
    }
    static void check(IInterax &checker, QList<qint16> &drugs, ProgressLabel *progress)
    {
        qint16 n = 0;
        // The token is made from the first ID, so these calls are not refused for their token;
        // value(0) yields 0 for an empty list.
        checker.Interax(drugs, n, progress, MakeClassCode(drugs.value(0)));
    }
};
}

TEST_F(InteraxTest, LineTextsAndCategoryIDs)
{
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    QList<qint16> drugs = drugsOf("AC");
    check(*interaxiom, drugs);
    EXPECT_EQ(interaxiom->InteraxGeneralRslt(), (QStringList{"A: genA", "C: genC"}));
    // Drug pairs include each drug with itself and are ordered by the first drug, then the second.
    EXPECT_EQ(interaxiom->InteraxDrugRslt(), (QStringList{"[A] has a known interaction with the drug [A]: A>A",
                                                          "[A] has a known interaction with the drug [C]: A>C",
                                                          "[C] has a known interaction with the drug [A]: C>A",
                                                          "[C] has a known interaction with the drug [C]: C>C"}));
    // Each drug is checked only against the other drugs' categories: A meets C's cC and C meets
    // A's cA, never their own.
    EXPECT_EQ(interaxiom->InteraxCategoryRslt(),
              (QStringList{"[A] has a known interaction with the category [cC]: A>cC",
                           "[C] has a known interaction with the category [cA]: C>cA"}));
    // The IDs follow the category lines one for one: 13 for cC, then 11 for cA.
    EXPECT_EQ(interaxiom->InteraxCategoryIDRslt(), (QList<qint16>{13, 11}));
    // The input list must come back unchanged.
    EXPECT_EQ(drugs, drugsOf("AC"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(InteraxTest, PairsInOrderForBothCheckers)
{
    // Each case names the checker, the drugs as letters, and the drugs whose general lines appear.
    // It also gives the expected drug and category pairs in report order. OneDrugInterax keeps
    // only pairs touching the first drug, so with D first nothing is found even though A and B
    // interact. In "AA" each A counts as another drug to the other, so cA is reported twice.
    const struct {
        const char *checker;
        QString drugs;
        QString general;
        QStringList drugPairs;
        QStringList categoryPairs;
    } cases[] = {
        {"KORIAX.Interaxiom", "ABC", "ABC",
         {"AA", "AB", "AC", "BA", "BB", "BC", "CA", "CB", "CC"},
         {"A:cB", "A:cB2", "A:cC", "B:cA", "B:cC", "C:cA", "C:cB", "C:cB2"}},
        {"KORIAX.OneDrugInterax", "ABC", "A",
         {"AA", "AB", "AC", "BA", "CA"},
         {"A:cB", "A:cB2", "A:cC", "B:cA", "C:cA"}},
        // The first drug's ID at another position counts as the first drug there too, and
        // the two positions are reported against each other's categories.
        {"KORIAX.OneDrugInterax", "ABA", "AA",
         {"AA", "AB", "AA", "BA", "BA", "AA", "AB", "AA"},
         {"A:cB", "A:cB2", "A:cA", "B:cA", "B:cA", "A:cA", "A:cB", "A:cB2"}},
        // The same drug twice in the all-pairs check.
        {"KORIAX.Interaxiom", "AA", "AA", {"AA", "AA", "AA", "AA"}, {"A:cA", "A:cA"}},
        {"KORIAX.Interaxiom", "D", "", {}, {}},
        {"KORIAX.OneDrugInterax", "DAB", "", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.checker) + " " + c.drugs.toStdString());
        const std::unique_ptr<IInterax> ch = checker(c.checker);
        QList<qint16> drugs = drugsOf(c.drugs);
        check(*ch, drugs);
        // All four results are compared with what the helpers build from the same letters.
        EXPECT_EQ(ch->InteraxGeneralRslt(), generalLines(c.general));
        EXPECT_EQ(ch->InteraxDrugRslt(), drugLines(c.drugPairs));
        EXPECT_EQ(ch->InteraxCategoryRslt(), categoryLines(c.categoryPairs));
        EXPECT_EQ(ch->InteraxCategoryIDRslt(), categoryIDs(c.categoryPairs));
    }
}

TEST_F(InteraxTest, MissingTextsAddNothing)
{
    // Drug 5 has no drugs row (only its general messages can be found), drug 6 no name;
    // null and empty texts add nothing to a line.
    runOnDatabase(QStringLiteral("INSERT INTO drugs VALUES (6, NULL, '', '', '');"
                                 "INSERT INTO generalInteractionMsgs VALUES (5, 'orphan'), (6, 'unnamed');"
                                 "INSERT INTO interactionsDrugToDrug VALUES (6, 1, NULL), (1, 6, 'x');"
                                 "INSERT INTO drugsToCategories VALUES (6, 11);"
                                 "INSERT INTO interactionsDrugToCategory VALUES (6, 11, NULL);"));
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    // Drug 5 comes first, so its line leads, with an empty name before the colon.
    QList<qint16> drugs{5, 1, 6};
    check(*interaxiom, drugs);
    EXPECT_EQ(interaxiom->InteraxGeneralRslt(), (QStringList{": orphan", "A: genA", ": unnamed"}));
    // A's pair with drug 6 uses the stored "x"; drug 6's pair with A has a NULL message, so its
    // line ends after the colon.
    EXPECT_EQ(interaxiom->InteraxDrugRslt(), (QStringList{"[A] has a known interaction with the drug [A]: A>A",
                                                          "[A] has a known interaction with the drug []: x",
                                                          "[] has a known interaction with the drug [A]: "}));
    // Drug 6 shares cA with A, so each is checked against the other's cA; drug 5 has no category
    // link.
    EXPECT_EQ(interaxiom->InteraxCategoryRslt(), (QStringList{"[A] has a known interaction with the category [cA]: A>cA",
                                                              "[] has a known interaction with the category [cA]: "}));
    EXPECT_EQ(interaxiom->InteraxCategoryIDRslt(), (QList<qint16>{11, 11}));
}

TEST_F(InteraxTest, CategoryZeroIsACategoryLikeAnyOther)
{
    // The category-pair query class reads category 0 as "every category"; a drug in a category
    // numbered 0 is still checked against that category alone.
    runOnDatabase(QStringLiteral("INSERT INTO categories VALUES (0, 'cZero');"
                                 "INSERT INTO drugsToCategories VALUES (4, 0);"
                                 "INSERT INTO interactionsDrugToCategory VALUES (1, 0, 'A>cZero');"));
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    QList<qint16> drugs = drugsOf("AD");
    check(*interaxiom, drugs);
    // A single line shows that D's category 0 stayed one category. Widening it to every category
    // would have added A's rows for cB, cB2 and cC.
    EXPECT_EQ(interaxiom->InteraxCategoryRslt(), categoryLines({"A:cZero"}));
    EXPECT_EQ(interaxiom->InteraxCategoryIDRslt(), QList<qint16>{0});
}

TEST_F(InteraxTest, EveryCallStartsWithEmptyResults)
{
    for (const char *id : {"KORIAX.Interaxiom", "KORIAX.OneDrugInterax"}) {
        SCOPED_TRACE(id);
        const std::unique_ptr<IInterax> ch = checker(id);
        QList<qint16> drugs = drugsOf("AB");
        check(*ch, drugs);
        // The first check must leave real results, or the emptiness checked below would prove
        // nothing.
        ASSERT_NE(ch->InteraxDrugRslt(), kNothing);

        // A list without interactions, then one where no position reaches the result pass.
        for (QList<qint16> next : {drugsOf("D"), QList<qint16>{0, 0}}) {
            check(*ch, next);
            EXPECT_EQ(ch->InteraxGeneralRslt(), kNothing);
            EXPECT_EQ(ch->InteraxDrugRslt(), kNothing);
            EXPECT_EQ(ch->InteraxCategoryRslt(), kNothing);
            // After each later check, all four results are back to their empty form rather than
            // the first check's lines.
            EXPECT_EQ(ch->InteraxCategoryIDRslt(), QList<qint16>{0});
        }
    }
}

TEST_F(InteraxTest, ProgressMarksForTwoDrugs)
{
    const struct {
        const char *checker;
        QString caption;
        // The number of times Refresh was called on the label.
        int refreshes;
    } cases[] = {
        // Filter ".." and "." per drug; then per drug ".." after its general messages, ".."
        // after each drug pair and "... " after its category pairs.
        {"KORIAX.Interaxiom", "start......" "......... " "......... ", 4 + 4 + 4},
        {"KORIAX.OneDrugInterax", "start......" "......... " "..... ", 4 + 4 + 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.checker);
        MemoryProgressLabel label;
        label.setCaption(QStringLiteral("start"));
        QList<qint16> drugs = drugsOf("AB");
        // The temporary checker lives until the end of this statement, which covers the whole
        // check.
        check(*checker(c.checker), drugs, &label);
        // After the filter's six dots, Interaxiom adds nine dots and a space for each of A and B.
        // OneDrugInterax adds that for A but only five dots and a space, two refreshes, for B.
        EXPECT_EQ(label.Caption(), c.caption);
        EXPECT_EQ(label.refreshCount(), c.refreshes);
    }
}

TEST_F(InteraxTest, NumberOfDrugsToCheckComesBackAsTheUpperBound)
{
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    QList<qint16> drugs = drugsOf("ABC");
    qint16 n = 99;
    DummyLabel label;
    interaxiom->Interax(drugs, n, &label, MakeClassCode(qint16(1)));
    // Three drugs give an upper bound of 2, the last index of the list.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(interaxiom->InteraxGeneralRslt(), generalLines("ABC"));
}

TEST_F(InteraxTest, TokenForAnotherFirstDrugIsRefusedBeforeAnyQuery)
{
    // Without the database any query would fail with a database error box.
    ASSERT_TRUE(QFile::remove(databasePath()));
    for (const char *id : {"KORIAX.Interaxiom", "KORIAX.OneDrugInterax"}) {
        SCOPED_TRACE(id);
        MemoryProgressLabel label;
        QList<qint16> drugs = drugsOf("AB");
        qint16 n = 99;
        // The token is made for drug 2 while drug 1 comes first, so the call must fail with
        // TokenError.
        EXPECT_EQ(errorNumberOf([&] { checker(id)->Interax(drugs, n, &label, MakeClassCode(qint16(2))); }),
                  ErrorNumber::TokenError);
        EXPECT_EQ(n, 1); // set before the check
        EXPECT_EQ(drugs, drugsOf("AB"));
        // No progress mark was made, so the refusal came before the first step.
        EXPECT_EQ(label.refreshCount(), 0);
    }
    // No box means no query was tried on the deleted database.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(InteraxTest, EmptyListIsRefused)
{
    QList<qint16> drugs;
    qint16 n = 0;
    // An empty list has no first drug; the call fails with SubscriptOutOfRange even though the
    // label is also null.
    EXPECT_EQ(errorNumberOf([&] { checker("KORIAX.Interaxiom")->Interax(drugs, n, nullptr, MakeClassCode(qint16(0))); }),
              ErrorNumber::SubscriptOutOfRange);
}

TEST_F(InteraxTest, ANullProgressLabelEndsTheCallAtItsFirstMark)
{
    for (const char *id : {"KORIAX.Interaxiom", "KORIAX.OneDrugInterax"}) {
        SCOPED_TRACE(id);
        QList<qint16> drugs = drugsOf("AB");
        qint16 n = 99;
        const std::unique_ptr<IInterax> ch = checker(id);
        // A null label is refused with ObjectRequired, and by then n has already been set.
        EXPECT_EQ(errorNumberOf([&] { ch->Interax(drugs, n, nullptr, MakeClassCode(qint16(1))); }),
                  ErrorNumber::ObjectRequired);
        EXPECT_EQ(n, 1);
        EXPECT_EQ(drugs, drugsOf("AB"));
        // No general line was stored before the call ended.
        EXPECT_EQ(ch->InteraxGeneralRslt(), QStringList{QString()});
    }
}

TEST_F(InteraxTest, CheckerRecoversFromADatabaseError)
{
    // The matrix keeps one checker for as long as it lives: a query that failed once must
    // not spoil the next check.
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    // Renaming only the drug-pair table makes that one query fail while the other tables stay
    // usable.
    runOnDatabase(QStringLiteral("ALTER TABLE interactionsDrugToDrug RENAME TO gone;"));
    QList<qint16> drugs = drugsOf("AB");
    // The failed query surfaces as ClosedObject plus one recorded error box.
    EXPECT_EQ(errorNumberOf([&] { check(*interaxiom, drugs); }), ErrorNumber::ClosedObject);
    EXPECT_EQ(boxes.boxes().size(), 1);

    runOnDatabase(QStringLiteral("ALTER TABLE gone RENAME TO interactionsDrugToDrug;"));
    // Clearing the boxes lets the last check prove that it raised none of its own.
    boxes.clear();
    check(*interaxiom, drugs);
    EXPECT_EQ(interaxiom->InteraxDrugRslt(), drugLines({"AA", "AB", "BA", "BB"}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(InteraxTest, ResultArraysOverflowAtTheSixteenBitLimit)
{
    // Gives drug D 32767 general messages, the largest count a qint16 can hold.
    runOnDatabase(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 32767) "
                                 "INSERT INTO generalInteractionMsgs SELECT 4, 'm' || i FROM k;"));
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    QList<qint16> drugs = drugsOf("D");
    check(*interaxiom, drugs);
    EXPECT_EQ(interaxiom->InteraxGeneralRslt().size(), 32767);

    runOnDatabase(QStringLiteral("INSERT INTO generalInteractionMsgs VALUES (4, 'one too many');"));
    // One more message takes the count past the qint16 maximum, so the check fails with Overflow.
    EXPECT_EQ(errorNumberOf([&] { check(*interaxiom, drugs); }), ErrorNumber::Overflow);
}
