/*
 * Tests the caller token. MakeClassCode builds a token from a number, IsValidClassCode checks a
 * token against a number, and RequireValidClassCode raises the fixed DXO token error when the
 * check fails. The markers around the number come from the deployment settings file. That file is
 * read again only once a recheck time has passed on a clock the test moves. The query and
 * statement classes are shown to refuse a wrong token before anything is opened and without a
 * message box.
 */
#include "ClassCode.h"
#include "DeploymentSettings.h"
#include "KorbaseTestEnvironment.h"
#include "MessageService.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenieC.h"
#include "TickClock.h"
#include "rsGenerator.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Passes only when the action raises the token error with this number, source and description;
// returning normally is recorded as a failure.
void expectTokenError(const std::function<void()> &action)
{
    try {
        action();
        ADD_FAILURE() << "no token error";
    } catch (const DxoError &e) {
        EXPECT_EQ(e.number(), static_cast<qint32>(0x800403E8u));
        EXPECT_EQ(e.source(), QStringLiteral("DXO"));
        EXPECT_EQ(e.description(),
                  QStringLiteral("Fatal Error: Incorrect DLL Class ID. Please contact QEL Technical Support."));
    }
}

class ClassCodeTest : public ::testing::Test {
protected:
    KorbaseTestEnvironment env;
    // env is declared first, so its constructor has copied the deployment file into the program
    // folder before the markers are read from it.
    QString m1 = DeploymentSettings::current().tokenMarker1();
    QString m2 = DeploymentSettings::current().tokenMarker2();
};
}

TEST_F(ClassCodeTest, ABuiltTokenPassesForItsNumberOnly)
{
    const QString token = MakeClassCode(QStringLiteral("SELECT * FROM drugs").size()); // 19 = 0x13
    // The head is 3 to 12 hex digits, then a dash, marker 1, the number in upper-case hex, and
    // marker 2, anchored at both ends.
    const QRegularExpression shape(QStringLiteral("^[0-9A-F]{3,12}-") + m1 + QStringLiteral("13") + m2 + QLatin1Char('$'));
    EXPECT_TRUE(shape.match(token).hasMatch()) << token.toStdString();
    EXPECT_TRUE(IsValidClassCode(token, 19));
    // A token is bound to its number: the same token fails for 20.
    EXPECT_FALSE(IsValidClassCode(token, 20));

    // A 16-bit number below zero is four digits of two's complement; as 32 bits it is eight.
    const QString drug = MakeClassCode(qint16(-1));
    EXPECT_TRUE(drug.endsWith(m1 + QStringLiteral("FFFF") + m2)) << drug.toStdString();
    EXPECT_TRUE(IsValidClassCode(drug, qint16(-1)));
    EXPECT_FALSE(IsValidClassCode(drug, qint32(-1)));
    EXPECT_TRUE(MakeClassCode(qint32(-1)).endsWith(m1 + QStringLiteral("FFFFFFFF") + m2));
    // Zero gives the single digit 0, not an empty middle.
    EXPECT_TRUE(MakeClassCode(0).endsWith(QLatin1Char('-') + m1 + QStringLiteral("0") + m2));
}

TEST_F(ClassCodeTest, EdgeCasesOfTheCheck)
{
    // n = 29, the length of "No SQL Statement has been set": hex 1D.
    const QString normal = QStringLiteral("1A2B3C-") + m1 + QStringLiteral("1D") + m2;
    const struct {
        const char *name;
        QString token;
        bool valid;
    } cases[] = {
        {"built token", normal, true},
        {"markers in lower case", QStringLiteral("1A2B3C-") + m1.toLower() + QStringLiteral("1D") + m2.toLower(), true},
        {"middle in lower case", QStringLiteral("1A2B3C-") + m1 + QStringLiteral("1d") + m2, false},
        {"built token without its dash", QString(normal).remove(QLatin1Char('-')), false},
        {"markers and middle alone, no dash", m1 + QStringLiteral("1D") + m2, true},
        {"leading zero in the middle", QStringLiteral("1-") + m1 + QStringLiteral("01D") + m2, false},
        {"markers swapped", QStringLiteral("1-") + m2 + QStringLiteral("1D") + m1, false},
        {"a second dash belongs to the tail", QStringLiteral("1-2-") + m1 + QStringLiteral("1D") + m2, false},
        {"tail shorter than ten", QStringLiteral("1-") + m1.left(4) + m2, false},
        {"empty", QString(), false},
    };
    // Each invalid case must fail the check and must also raise the token error through
    // RequireValidClassCode.
    for (const auto &c : cases) {
        EXPECT_EQ(IsValidClassCode(c.token, 29), c.valid) << c.name;
        if (!c.valid)
            expectTokenError([&] { RequireValidClassCode(c.token, 29); });
    }
}

TEST_F(ClassCodeTest, RefusedTokensRaiseTheTokenErrorAndOpenNothing)
{
    env.useBuiltDatabases();
    RecordingMessageService boxes;

    // Before any newStrSQL the callee checks against 0, not against the placeholder's 29.
    rsGenerator query;
    ASSERT_EQ(query.currentStrSQL(), QStringLiteral("No SQL Statement has been set"));
    const QString fromPlaceholder = MakeClassCode(query.currentStrSQL().size());
    expectTokenError([&] { query.createRS(fromPlaceholder); });
    EXPECT_FALSE(query.qrs()->isOpen());
    query.newStrSQL(QStringLiteral("SELECT * FROM drugs"));
    expectTokenError([&] { query.createRS(MakeClassCode(20)); });
    EXPECT_FALSE(query.qrs()->isOpen());
    EXPECT_THROW(query.cleanup(), DxoError); // nothing was opened to close

    SQLGenieC statement;
    statement.newStrSQL(QStringLiteral("DELETE FROM clients"));
    // One more than the SQL length is refused; ExecSQL raises before connecting, so no database
    // error box appears.
    expectTokenError([&] { statement.ExecSQL(MakeClassCode(statement.currentStrSQL().size() + 1)); });
    // Neither class shows the token error as a box; it reaches the caller as a raised error only.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ClassCodeTest, MarkersComeFromTheDeploymentFile)
{
    // The file is looked at again once the recheck time has passed on the clock the test moves.
    quint32 now = 5000;
    // Replaces the tick source for this scope, so time moves only when the test adds to now.
    const TickClock::TickSourceScope clock([&now] { return now; });
    const auto recheckTimePasses = [&now] { now += DeploymentSettings::RecheckAfterMs; };

    const QString path = env.programFile(DeploymentSettings::fileName());
    // Made before the file is rewritten, so this token carries the markers of the copied file.
    const QString before = MakeClassCode(5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Database]\nWorkgroupUser=u\nWorkgroupPassword=p\nServerUser=s\nServerPassword=q\n"
               "[CallerToken]\nMarker1=00000\nMarker2=FFFFF\n");
    file.close();
    // One millisecond short of the recheck time, the old markers still apply.
    now += DeploymentSettings::RecheckAfterMs - 1;
    EXPECT_TRUE(IsValidClassCode(before, 5)); // not looked at yet
    now += 1;
    // With markers 00000 and FFFFF around 5, the tail is -000005FFFFF.
    EXPECT_TRUE(MakeClassCode(5).endsWith(QStringLiteral("-000005FFFFF")));
    EXPECT_FALSE(IsValidClassCode(before, 5)); // another deployment's token

    // Another program folder's file counts at once.
    {
        // A second environment brings another program folder whose file, with the copied markers,
        // counts at once; when it ends the rewritten file applies again.
        KorbaseTestEnvironment other;
        EXPECT_TRUE(IsValidClassCode(before, 5));
    }
    EXPECT_FALSE(IsValidClassCode(before, 5));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Database]\nWorkgroupUser=u\nWorkgroupPassword=secret\nServerUser=s\nServerPassword=q\n"
               "[CallerToken]\nMarker1=abcde\nMarker2=FFFFF\n");
    file.close();
    recheckTimePasses();
    // The lower-case marker is refused, and the error names the key without carrying the file's
    // password.
    try {
        MakeClassCode(5);
        ADD_FAILURE() << "a lower-case marker was taken";
    } catch (const DxoError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("CallerToken/Marker1")));
        EXPECT_FALSE(e.description().contains(QStringLiteral("secret")));
    }

    QFile::remove(path);
    // With the file gone, making a token fails and the error names the path it looked for.
    try {
        MakeClassCode(5);
        ADD_FAILURE() << "worked without the deployment file";
    } catch (const DxoError &e) {
        EXPECT_TRUE(e.description().contains(path));
    }
}
