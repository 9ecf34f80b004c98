// The checkers' typed result lines: each says which drugs and which category it concerns, by
// ID, so that two drugs of one generic name stay apart; and the lines are the text arrays.
#include "ClassCode.h"
#include "DummyLabel.h"
#include "IInterax.h"
#include "KoriaxTest.h"
#include "ObjectFactory.h"

#include <QHash>

namespace {

using Kind = InteractionLine::Kind;

// Drugs 1 and 5 share the generic name "A" (two brands); B (2) is a third drug. Each is in a
// category of its own and interacts with every drug and every category; the texts name the
// IDs, so a line given the wrong one of the two A's shows. Drug 7 has no drugs row, only a
// general message; drug 4 "D" has no interaction at all.
const char *const kRows = R"sql(
INSERT INTO drugs VALUES (1, 'A', '', '', ''), (5, 'A', '', '', ''), (2, 'B', '', '', ''), (4, 'D', '', '', '');
INSERT INTO categories VALUES (11, 'cA1'), (15, 'cA5'), (12, 'cB');
INSERT INTO drugsToCategories VALUES (1, 11), (5, 15), (2, 12);
INSERT INTO generalInteractionMsgs VALUES (1, 'gen1'), (5, 'gen5'), (2, 'gen2'), (7, 'gen7');
INSERT INTO interactionsDrugToDrug SELECT a.DrugID, b.DrugID, a.DrugID || '>' || b.DrugID
  FROM drugs AS a, drugs AS b WHERE a.DrugID <> 4 AND b.DrugID <> 4;
INSERT INTO interactionsDrugToCategory SELECT d.DrugID, c.CategoryID, d.DrugID || '>' || c.Category
  FROM drugs AS d, categories AS c WHERE d.DrugID <> 4;
)sql";

const QHash<qint16, QString> kNames{{1, "A"}, {5, "A"}, {2, "B"}, {4, "D"}};
const QHash<qint16, QString> kCategories{{11, "cA1"}, {15, "cA5"}, {12, "cB"}};

// "g1" the general line of drug 1, "d1-5" drug 1's line with drug 5, "c1-15" drug 1's line
// with category 15: with the texts the rows above give.
InteractionLine line(const QString &code)
{
    const QStringList ids = code.mid(1).split(QLatin1Char('-'));
    const qint16 drug = ids.at(0).toShort();
    switch (code.at(0).toLatin1()) {
    case 'g':
        return {Kind::General, QStringLiteral("%1: gen%2").arg(kNames.value(drug)).arg(drug), {drug}};
    case 'd': {
        const qint16 other = ids.at(1).toShort();
        return {Kind::DrugToDrug,
                QStringLiteral("[%1] has a known interaction with the drug [%2]: %3>%4")
                    .arg(kNames.value(drug), kNames.value(other))
                    .arg(drug)
                    .arg(other),
                {drug, other}};
    }
    default: {
        const qint16 category = ids.at(1).toShort();
        return {Kind::DrugToCategory,
                QStringLiteral("[%1] has a known interaction with the category [%2]: %3>%2")
                    .arg(kNames.value(drug), kCategories.value(category))
                    .arg(drug),
                {drug},
                category};
    }
    }
}

QList<InteractionLine> lines(const QStringList &codes)
{
    QList<InteractionLine> made;
    for (const QString &code : codes)
        made.append(line(code));
    return made;
}

// The texts of the lines of one kind, as the result arrays hold them ([""] when none).
QStringList textsOf(const QList<InteractionLine> &lines, Kind kind)
{
    QStringList texts;
    for (const InteractionLine &l : lines) {
        if (l.kind == kind)
            texts.append(l.text);
    }
    return texts.isEmpty() ? QStringList{QString()} : texts;
}

QList<qint16> categoryIDsOf(const QList<InteractionLine> &lines)
{
    QList<qint16> ids;
    for (const InteractionLine &l : lines) {
        if (l.kind == Kind::DrugToCategory)
            ids.append(l.categoryID);
    }
    return ids.isEmpty() ? QList<qint16>{0} : ids;
}

class ResultLinesTest : public KoriaxTest {
protected:
    void SetUp() override
    {
        KoriaxTest::SetUp();
        runOnDatabase(QString::fromUtf8(kRows));
    }
};

}

TEST_F(ResultLinesTest, EachLineNamesItsOwnDrugsAndCategoryAndTheLinesAreTheTexts)
{
    // One checker of each kind for every case, as the interaction window keeps one: a check
    // never shows an earlier check's lines.
    const std::unique_ptr<IInterax> interaxiom = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
    const std::unique_ptr<IInterax> oneDrug = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.OneDrugInterax"));
    const struct {
        IInterax *checker;
        QList<qint16> drugs;
        QStringList expected;
    } cases[] = {
        // The two A's against each other: every line says which A it is.
        {interaxiom.get(), {1, 5}, {"g1", "d1-1", "d1-5", "c1-15", "g5", "d5-1", "d5-5", "c5-11"}},
        {interaxiom.get(), {4}, {}},
        // Only the pairs that hold B, the first drug.
        {oneDrug.get(), {2, 1, 5}, {"g2", "d2-2", "d2-1", "d2-5", "c2-11", "c2-15", "d1-2", "c1-12", "d5-2", "c5-12"}},
        {oneDrug.get(), {5, 2}, {"g5", "d5-5", "d5-2", "c5-12", "d2-5", "c2-15"}},
        // A drug without a row keeps its ID, under an empty name; a left-out position (0) is
        // nobody's.
        {interaxiom.get(), {7, 0, 2}, {"g7", "g2", "d2-2"}},
        {oneDrug.get(), {4, 1}, {}},
    };
    for (const auto &c : cases) {
        QStringList ids;
        for (const qint16 drug : c.drugs)
            ids.append(QString::number(drug));
        SCOPED_TRACE((c.checker == interaxiom.get() ? "Interaxiom " : "OneDrugInterax ") + ids.join(',').toStdString());
        QList<qint16> drugs = c.drugs;
        qint16 n = 0;
        DummyLabel label;
        c.checker->Interax(drugs, n, &label, MakeClassCode(drugs.at(0)));

        const QList<InteractionLine> found = c.checker->ResultLines();
        EXPECT_EQ(found, lines(c.expected));
        EXPECT_EQ(textsOf(found, Kind::General), c.checker->InteraxGeneralRslt());
        EXPECT_EQ(textsOf(found, Kind::DrugToDrug), c.checker->InteraxDrugRslt());
        EXPECT_EQ(textsOf(found, Kind::DrugToCategory), c.checker->InteraxCategoryRslt());
        EXPECT_EQ(categoryIDsOf(found), c.checker->InteraxCategoryIDRslt());
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ResultLinesTest, InteraxIGivesTheLinesToo)
{
    const std::unique_ptr<IInterax> interaxiom = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
    qint16 n = 0;
    interaxiom->InteraxI(QStringLiteral("5, 1"), n, MakeClassCode(5));
    EXPECT_EQ(interaxiom->ResultLines(), lines({"g5", "d5-5", "d5-1", "c5-11", "g1", "d1-5", "d1-1", "c1-15"}));
}
