#include "ClassCode.h"
#include "DummyLabel.h"
#include "IInterax.h"
#include "KoriaxTest.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"
#include "Today.h"

namespace {
// Drug 1 has a washout period of 0 days, drug 2 one of 10, drug 3 none. All three interact
// with each other and have general messages.
const char *const kRows = R"sql(
INSERT INTO drugs VALUES (1, 'Zero', '', '', ''), (2, 'Ten', '', '', ''), (3, 'Keeper', '', '', '');
INSERT INTO washout_Periods VALUES (1, 0, ''), (2, 10, '');
INSERT INTO generalInteractionMsgs VALUES (1, 'g1'), (2, 'g2'), (3, 'g3');
INSERT INTO interactionsDrugToDrug VALUES (1, 3, 'x'), (3, 1, 'x'), (2, 3, 'x'), (3, 2, 'x');
)sql";

class WashoutFilterTest : public KoriaxTest {
protected:
    void SetUp() override
    {
        KoriaxTest::SetUp();
        runOnDatabase(QString::fromUtf8(kRows));
    }

    static std::unique_ptr<IInterax> checker(const char *id)
    {
        return ObjectFactory::createAs<IInterax>(QString::fromLatin1(id));
    }

    DummyLabel quiet;

    static QDate daysAgo(int days) { return QDate::currentDate().addDays(-days); }

    // Every result line, to look for a drug's name in.
    static QString allLines(const IInterax &checker)
    {
        return (checker.InteraxGeneralRslt() + checker.InteraxDrugRslt() + checker.InteraxCategoryRslt()).join('\n');
    }
};
}

TEST_F(WashoutFilterTest, CutOffIsTodayLessTheWashoutDays)
{
    const struct {
        qint16 drug;
        QString name;
        int lastGivenDaysAgo;
        bool kept;
    } cases[] = {
        {1, "Zero", 1, false}, {1, "Zero", 0, true}, {2, "Ten", 10, true}, {2, "Ten", 11, false},
        {2, "Ten", -5, true}, // a date still to come
    };
    for (const char *id : {"KORIAX.Interaxiom", "KORIAX.OneDrugInterax"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 drug %2, %3 days ago").arg(id).arg(c.drug).arg(c.lastGivenDaysAgo).toStdString());
            const std::unique_ptr<IInterax> ch = checker(id);
            // The keeper stands first for the one-drug check, so the drug under test is
            // checked against it either way.
            QList<qint16> drugs{3, c.drug};
            qint16 n = 0;
            ch->Interax(drugs, n, &quiet, MakeClassCode(qint16(3)), QList<QDate>{QDate::currentDate(), daysAgo(c.lastGivenDaysAgo)});
            EXPECT_EQ(drugs, (QList<qint16>{3, c.kept ? c.drug : qint16(0)}));
            EXPECT_EQ(allLines(*ch).contains(c.name), c.kept);
            EXPECT_TRUE(ch->InteraxDrugRslt().contains(QStringLiteral("[Keeper] has a known interaction with the drug [%1]: x").arg(c.name)) == c.kept);
        }
    }
}

TEST_F(WashoutFilterTest, DatesThatCannotBeUsedDropNothing)
{
    const QString longAgo = QStringLiteral("2000-01-01");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString dateLists[] = {
        "",                                  // no dates
        longAgo,                             // fewer than the positions
        longAgo + "," + longAgo + "," + longAgo, // more
        "1/1/2000," + today,                 // not an ISO date
        "2000-13-01," + today,               // no such date
        "," + today,                         // an empty part
    };
    const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
    for (const QString &dates : dateLists) {
        SCOPED_TRACE(dates.toStdString());
        QList<qint16> drugs{1, 3};
        qint16 n = 0;
        interaxiom->Interax(drugs, n, &quiet, MakeClassCode(qint16(1)), dates);
        EXPECT_EQ(drugs, (QList<qint16>{1, 3}));
        EXPECT_TRUE(interaxiom->InteraxGeneralRslt().contains(QStringLiteral("Zero: g1")));
    }

    // A null typed date keeps its drug too, while a real one beside it counts.
    QList<qint16> drugs{1, 2, 3};
    qint16 n = 0;
    interaxiom->Interax(drugs, n, &quiet, MakeClassCode(qint16(1)), QList<QDate>{QDate(), daysAgo(30), QDate::currentDate()});
    EXPECT_EQ(drugs, (QList<qint16>{1, 0, 3}));

    // ISO texts count like typed dates.
    drugs = {1, 3};
    interaxiom->Interax(drugs, n, &quiet, MakeClassCode(qint16(1)), longAgo + QStringLiteral(" , ") + today);
    EXPECT_EQ(drugs, (QList<qint16>{0, 3}));
}

TEST_F(WashoutFilterTest, DroppedFirstDrugLeavesTheOneDrugCheckEmpty)
{
    const std::unique_ptr<IInterax> oneDrug = checker("KORIAX.OneDrugInterax");
    QList<qint16> drugs{1, 3};
    qint16 n = 0;
    oneDrug->Interax(drugs, n, &quiet, MakeClassCode(qint16(1)));
    ASSERT_EQ(oneDrug->InteraxGeneralRslt(), QStringList{"Zero: g1"});

    MemoryProgressLabel label;
    oneDrug->Interax(drugs, n, &label, MakeClassCode(qint16(1)), QList<QDate>{daysAgo(1), QDate::currentDate()});
    EXPECT_EQ(drugs, (QList<qint16>{0, 3}));
    EXPECT_EQ(oneDrug->InteraxGeneralRslt(), QStringList{QString()});
    EXPECT_EQ(oneDrug->InteraxDrugRslt(), QStringList{QString()});
    EXPECT_EQ(oneDrug->InteraxCategoryRslt(), QStringList{QString()});
    EXPECT_EQ(oneDrug->InteraxCategoryIDRslt(), QList<qint16>{0});
    // Only the keeper is described and passes through the result pass.
    EXPECT_EQ(label.Caption(), QStringLiteral("...... "));
}

TEST_F(WashoutFilterTest, ADateWithATimeOfDayCountsAsItsDate)
{
    // Drug 2 has a washout of 10 days: eleven days ago is out of use, ten days ago still in.
    const QString outOfUse = daysAgo(11).toString(Qt::ISODate);
    const QString inUse = daysAgo(10).toString(Qt::ISODate);
    const struct {
        QString lastDate;
        bool kept;
    } cases[] = {
        {outOfUse, false},
        {outOfUse + " 13:45:00", false},
        {outOfUse + "T13:45:00", false},
        {outOfUse + "T13:45:00.250", false},
        {outOfUse + " 23:59", false},
        {inUse + " 00:00:01", true},
        {outOfUse + "X13:45:00", true},   // not a date: kept
        {outOfUse + " half past one", true},
        {outOfUse + " 25:00:00", true},
        {"13:45:00", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lastDate.toStdString());
        const std::unique_ptr<IInterax> interaxiom = checker("KORIAX.Interaxiom");
        QList<qint16> drugs{3, 2};
        qint16 n = 0;
        interaxiom->Interax(drugs, n, &quiet, MakeClassCode(qint16(3)), QDate::currentDate().toString(Qt::ISODate) + "," + c.lastDate);
        EXPECT_EQ(drugs, (QList<qint16>{3, c.kept ? qint16(2) : qint16(0)}));
    }
}

// The cut-off follows the program's clock, so a prescription dated by it and the check that
// guards it agree on today also when a test (or the date turning at midnight) moves it.
TEST_F(WashoutFilterTest, TodayIsTheProgramsClock)
{
    const Today::Scope fixed([] { return QDate(2030, 6, 15); });
    const std::unique_ptr<IInterax> oneDrug = checker("KORIAX.OneDrugInterax");
    const struct {
        QDate lastGiven;
        bool kept;
    } cases[] = {{QDate(2030, 6, 5), true}, {QDate(2030, 6, 4), false}}; // drug 2: ten days
    for (const auto &c : cases) {
        QList<qint16> drugs{3, 2};
        qint16 n = 0;
        oneDrug->Interax(drugs, n, &quiet, MakeClassCode(qint16(3)), QList<QDate>{QDate(), c.lastGiven});
        EXPECT_EQ(drugs.at(1) == 2, c.kept) << c.lastGiven.toString(Qt::ISODate).toStdString();
    }
}
