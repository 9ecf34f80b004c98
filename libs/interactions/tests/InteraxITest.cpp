/*
 * Tests InteraxI, which takes the drug IDs as comma-separated text, against three drugs that each
 * have one general message. Each case builds a fresh checker and runs the call with a token made
 * from one drug ID. It then compares the error number raised with the expected one. Only on
 * success does it also check the returned upper bound and the general lines. A second test passes
 * a date per ID and expects the dates to change which drugs report.
 */
#include "ClassCode.h"
#include "DxoError.h"
#include "IInterax.h"
#include "KoriaxTest.h"
#include "ObjectFactory.h"

#include <QFile>

namespace {
class InteraxITest : public KoriaxTest {
protected:
    void SetUp() override
    {
        KoriaxTest::SetUp();
        runOnDatabase(QStringLiteral("INSERT INTO drugs VALUES (1, 'A', '', '', ''), (2, 'B', '', '', ''), (3, 'C', '', '', '');"
                                     "INSERT INTO generalInteractionMsgs VALUES (1, 'a'), (2, 'b'), (3, 'c');"
                                     "INSERT INTO washout_Periods VALUES (1, 0, '');"));
    }
};
}

TEST_F(InteraxITest, TakesDrugIDsAsText)
{
    // Each case holds the ID text, the drug ID the token is made for, and the expected error
    // number. On success it also holds the expected upper bound and general lines. "40000" is out
    // of qint16 range, and " -0 " reads as the single ID 0.
    const struct {
        QString drugIDs;
        qint16 tokenFor;
        qint32 error;
        qint16 upperBound; // when error is 0
        QStringList general;
    } cases[] = {
        {"1, 2,3", 1, 0, 2, {"A: a", "B: b", "C: c"}},
        {" -0 ", 0, 0, 0, {""}},
        {"1,x", 1, ErrorNumber::TypeMismatch, 0, {}},
        {"1,", 1, ErrorNumber::TypeMismatch, 0, {}},
        {"1.5", 2, ErrorNumber::TypeMismatch, 0, {}},
        {"", 0, ErrorNumber::SubscriptOutOfRange, 0, {}},
        {"40000", 0, ErrorNumber::Overflow, 0, {}},
        {"2,1", 1, ErrorNumber::TokenError, 1, {}}, // the token is for the first ID only
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drugIDs.toStdString());
        const std::unique_ptr<IInterax> interaxiom = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
        qint16 n = 99;
        // n starts at 99, so a case that never writes it cannot pass by chance.
        EXPECT_EQ(errorNumberOf([&] { interaxiom->InteraxI(c.drugIDs, n, MakeClassCode(c.tokenFor)); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(n, c.upperBound);
            EXPECT_EQ(interaxiom->InteraxGeneralRslt(), c.general);
        }
    }
    // No case, refused or not, may show a database error box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(InteraxITest, PassesTheDatesOn)
{
    const std::unique_ptr<IInterax> interaxiom = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
    qint16 n = 0;
    // The fourth argument gives one date per ID: today for drug 3 and a date long past for drug 1.
    interaxiom->InteraxI(QStringLiteral("3,1"), n, MakeClassCode(qint16(3)),
                         QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(",2000-01-01"));
    // Two IDs give an upper bound of 1.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(interaxiom->InteraxGeneralRslt(), QStringList{"C: c"}); // A's washout has run out
}
