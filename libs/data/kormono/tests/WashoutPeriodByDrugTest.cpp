/*
 * Checks that the washout getters read the row of whatever drug they are given and leave the
 * object's own drugID and drugName as set. Each case checks days and comments on their own,
 * expecting either a value or an error number. It closes with cleanup whatever a failed getter
 * left open.
 */
#include "DxoError.h"
#include "KormonoTest.h"
#include "Recordset.h"
#include "WashoutPeriodByDrug.h"

namespace {
class WashoutPeriodByDrugTest : public KormonoTest {};
}

TEST_F(WashoutPeriodByDrugTest, GettersReadAnyDrugsRowWithoutTouchingTheObjectsDrug)
{
    const struct {
        qint16 drugID;
        qint16 days;        // when daysError is 0
        qint32 daysError;
        QString comments;   // when commentsError is 0
        qint32 commentsError;
    } cases[] = {
        {1, 7, 0, "NSAID washout", 0},
        {2, 0, 0, "", 0}, // no row: no washout
        {3, 2, 0, "half", 0}, // 2.5 days: halves go to the even neighbour
        {4, 4, 0, "half up", 0}, // 3.5 days
        {5, 0, ErrorNumber::Overflow, "too long", 0},
        {6, 0, ErrorNumber::InvalidUseOfNull, "no days", 0},
        {7, 3, 0, "", ErrorNumber::InvalidUseOfNull},
    };
    // Drug 1 and Carprofen are set once so that every case can check that the getters left them
    // alone.
    WashoutPeriodByDrug washout;
    washout.setDrugID(1);
    washout.setDrugName(QStringLiteral("Carprofen"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drugID);
        qint16 days = -1;
        EXPECT_EQ(errorNumberOf([&] { days = washout.getWashoutPeriodDays(c.drugID); }), c.daysError);
        if (c.daysError == 0) {
            EXPECT_EQ(days, c.days);
        } else {
            washout.cleanup(); // a failed getter leaves its rows open
        }
        QString comments;
        EXPECT_EQ(errorNumberOf([&] { comments = washout.getWashoutPeriodComments(c.drugID); }), c.commentsError);
        if (c.commentsError == 0) {
            EXPECT_EQ(comments, c.comments);
        } else {
            washout.cleanup();
        }
        EXPECT_EQ(washout.drugID(), 1);
        EXPECT_EQ(washout.drugName(), QStringLiteral("Carprofen"));
    }
    // Neither the raised errors nor the missing rows show a box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
