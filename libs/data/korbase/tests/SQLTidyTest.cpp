/*
 * Checks SQLTidy, SQLTidyH and IsSQLEscaped, first on strings alone and then by round trips
 * through SQLGenieC writes and rsGeneratorC reads on the built client database. The database tests
 * each make their own environment and box recorder. They end by expecting that no box was shown.
 */
#include "ClassCode.h"
#include "KorbaseTestEnvironment.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenieC.h"
#include "SQLTidy.h"
#include "rsGeneratorC.h"

#include <gtest/gtest.h>

// SQLTidy trims only spaces and doubles each apostrophe. SQLTidyH does the same and also writes
// each double quote as &quot;. For example, "  O'Brien's dog  " becomes "O''Brien''s dog".
TEST(SQLTidy, TrimsSpacesOnlyAndDoublesApostrophes)
{
    const struct {
        const char *dirty;
        const char *tidy;
        const char *tidyH;
    } cases[] = {
        {"  O'Brien's dog  ", "O''Brien''s dog", "O''Brien''s dog"},
        {"", "", ""},
        {"   ", "", ""},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
        {" ''quoted'' ", "''''quoted''''", "''''quoted''''"},
        // Tabs and line breaks are not blanks: a note's layout is kept.
        {"\tline one\r\nline two\r\n", "\tline one\r\nline two\r\n", "\tline one\r\nline two\r\n"},
        // Other control characters stand in the literal as they are; a NUL is spliced in (below).
        {"a\x01" "b\x1f", "a\x01" "b\x1f", "a\x01" "b\x1f"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SQLTidy(QString::fromUtf8(c.dirty)), QString::fromUtf8(c.tidy)) << c.dirty;
        EXPECT_EQ(SQLTidyH(QString::fromUtf8(c.dirty)), QString::fromUtf8(c.tidyH)) << c.dirty;
    }
    // A NUL ends the literal, joins char(0) and opens a new literal. The apostrophe after it is
    // then doubled. So " a", NUL, "'b " becomes a, '||char(0)||', two apostrophes and b, with the
    // outer spaces trimmed.
    EXPECT_EQ(SQLTidy(QStringLiteral(" a") + QChar(0) + QStringLiteral("'b ")), QStringLiteral("a'||char(0)||'''b"));
}

TEST(SQLTidy, ANameWithApostrophesRoundTripsThroughInsertAndSelect)
{
    KorbaseTestEnvironment env;
    env.useBuiltDatabases();
    RecordingMessageService boxes;
    // The name has outer spaces, apostrophes and SQL keywords. The keywords must stay text inside
    // the literal SQLTidy makes.
    const QString name = QStringLiteral("  O'Brien's 'Dog' Shelter; DROP TABLE clients --  ");

    SQLGenieC insert;
    const QString sql = QStringLiteral("INSERT INTO clients (Name,Address1,Address2,City,State,ZIP,Day_Phone,"
                                       "Evening_Phone,Email) Values ('")
                        + SQLTidy(name) + QStringLiteral("', '1 Main St', '', '', '', '', '', '', '')");
    insert.newStrSQL(sql);
    ASSERT_TRUE(insert.ExecSQL(MakeClassCode(sql.size())));
    insert.cleanup();

    rsGeneratorC select;
    // The lookup uses the upper-cased name, so it finds the row only because text compares without
    // case.
    const QString query = QStringLiteral("SELECT * FROM clients WHERE Name = '") + SQLTidy(name.toUpper()) + QLatin1Char('\'');
    select.newStrSQL(query);
    select.createRS(MakeClassCode(query.size()));
    ASSERT_FALSE(select.qrs()->eof());
    // The stored name is the trimmed one, since SQLTidy removed the outer spaces before the
    // insert.
    EXPECT_EQ(select.qrs()->value(QStringLiteral("Name")).toString(), name.trimmed());
    select.qrs()->moveNext();
    // After one moveNext the recordset is at its end, so exactly one row matched.
    EXPECT_TRUE(select.qrs()->eof());
    select.cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(SQLTidy, EveryControlCharacterIsStoredAndFoundAsItIs)
{
    KorbaseTestEnvironment env;
    env.useBuiltDatabases();
    RecordingMessageService boxes;
    // Each statement gets its own object and cleanup, so no connection carries over between steps.
    const auto run = [](const QString &sql) {
        SQLGenieC statement;
        statement.newStrSQL(sql);
        const bool ran = statement.ExecSQL(MakeClassCode(sql.size()));
        statement.cleanup();
        return ran;
    };
    // Collects every Name the query returns, so a match that is too wide shows up as extra
    // entries.
    const auto namesOf = [](const QString &where) {
        rsGeneratorC select;
        const QString query = QStringLiteral("SELECT Name FROM clients WHERE ") + where;
        select.newStrSQL(query);
        select.createRS(MakeClassCode(query.size()));
        QStringList names;
        for (; !select.qrs()->eof(); select.qrs()->moveNext())
            names.append(select.qrs()->value(0).toString());
        select.cleanup();
        return names;
    };
    QString everyOne;
    // everyOne holds all 32 codes from 0 to 0x1F, NUL included.
    for (char16_t code = 0; code < 0x20; ++code)
        everyOne += QChar(code);
    // The first text puts an apostrophe between two full runs of control characters. The loop
    // below adds one text per code, with that code at both ends and doubled in the middle. That
    // makes 33 texts in all.
    QStringList texts = {everyOne + QStringLiteral("'") + everyOne};
    for (char16_t code = 0; code < 0x20; ++code) {
        const QChar c(code);
        texts.append(QString(c) + QStringLiteral("O'B") + c + c + QStringLiteral("rien") + c);
    }
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toUtf8().toHex().toStdString());
        // None of these characters is a space, so SQLTidy trims nothing. Each text is stored and
        // found exactly as it is.
        ASSERT_TRUE(IsSQLEscaped(SQLTidy(text)));
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO clients (Name, Address1) VALUES ('") + SQLTidy(text)
                        + QStringLiteral("', 'before')")));
        EXPECT_EQ(namesOf(QStringLiteral("Name = '") + SQLTidy(text) + QLatin1Char('\'')), QStringList{text});
        // The update finds the row by its escaped name and writes the same text into Address1.
        // That column is then searched to check a second escaped literal.
        ASSERT_TRUE(run(QStringLiteral("UPDATE clients SET Address1 = '") + SQLTidy(text)
                        + QStringLiteral("' WHERE Name = '") + SQLTidy(text) + QLatin1Char('\'')));
        EXPECT_EQ(namesOf(QStringLiteral("Address1 = '") + SQLTidy(text) + QLatin1Char('\'')), QStringList{text});
        // Deleting the row keeps each later lookup limited to its own text.
        ASSERT_TRUE(run(QStringLiteral("DELETE FROM clients WHERE Name = '") + SQLTidy(text) + QLatin1Char('\'')));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(SQLTidy, OnlyEscapedTextPassesAsEscaped)
{
    // Only doubled apostrophes and the exact '||char(0)||' splice pass. A lone apostrophe, another
    // char code, or a splice left unfinished fails.
    const struct {
        QString text;
        bool escaped;
    } cases[] = {
        {QStringLiteral("plain"), true},
        {QStringLiteral("O''Brien"), true},
        {QStringLiteral("''''"), true},
        {QStringLiteral("a'||char(0)||'b"), true},
        {QStringLiteral("'||char(0)||''||char(0)||'"), true},
        {QStringLiteral("O'Brien"), false},
        {QStringLiteral("'"), false},
        {QStringLiteral("x' OR 1=1 --"), false},
        {QStringLiteral("a'||char(1)||'b"), false},
        {QStringLiteral("a'||char(0)||"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsSQLEscaped(c.text), c.escaped) << c.text.toStdString();
}
