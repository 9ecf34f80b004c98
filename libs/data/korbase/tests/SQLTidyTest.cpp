#include "ClassCode.h"
#include "KorbaseTestEnvironment.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenieC.h"
#include "SQLTidy.h"
#include "rsGeneratorC.h"

#include <gtest/gtest.h>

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
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SQLTidy(QString::fromUtf8(c.dirty)), QString::fromUtf8(c.tidy)) << c.dirty;
        EXPECT_EQ(SQLTidyH(QString::fromUtf8(c.dirty)), QString::fromUtf8(c.tidyH)) << c.dirty;
    }
}

TEST(SQLTidy, ANameWithApostrophesRoundTripsThroughInsertAndSelect)
{
    KorbaseTestEnvironment env;
    env.useBuiltDatabases();
    RecordingMessageService boxes;
    const QString name = QStringLiteral("  O'Brien's 'Dog' Shelter; DROP TABLE clients --  ");

    SQLGenieC insert;
    const QString sql = QStringLiteral("INSERT INTO clients (Name,Address1,Address2,City,State,ZIP,Day_Phone,"
                                       "Evening_Phone,Email) Values ('")
                        + SQLTidy(name) + QStringLiteral("', '1 Main St', '', '', '', '', '', '', '')");
    insert.newStrSQL(sql);
    ASSERT_TRUE(insert.ExecSQL(MakeClassCode(sql.size())));
    insert.cleanup();

    rsGeneratorC select;
    const QString query = QStringLiteral("SELECT * FROM clients WHERE Name = '") + SQLTidy(name.toUpper()) + QLatin1Char('\'');
    select.newStrSQL(query);
    select.createRS(MakeClassCode(query.size()));
    ASSERT_FALSE(select.qrs()->eof());
    EXPECT_EQ(select.qrs()->value(QStringLiteral("Name")).toString(), name.trimmed());
    select.qrs()->moveNext();
    EXPECT_TRUE(select.qrs()->eof());
    select.cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
