// The drug-text maintenance window over a copy of the drug database whose client-information
// rows are set by each test.
#include "Connection.h"
#include "DataBang.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Line break used inside the stored texts.
const QString kCrLf = QStringLiteral("\r\n");
// Two nearly equal sentences that differ in a comma, the number and the last word. Rows 1 and 2
// each hold one, and the tests expect the tool to drop both.
const QString kSentenceA = QStringLiteral(
    "Keep out of reach of children and pets. Overdose of this medication can cause serious adverse effects. In case of "
    "accidental ingestion contact your veterinarian or the National Animal Poison Control Center at 1-800-264-4357 "
    "immediately.");
const QString kSentenceB = QStringLiteral(
    "Keep out of reach of children and pets. Overdose of this medication can cause serious adverse effects. In case of "
    "accidental ingestion, contact your veterinarian or the National Animal Poison Control Center at 1-800-548-2423.");
// Text the tool is expected to put in front of every General/General row.
const QString kBefore =
    QStringLiteral("As with any medication, there are precautions and side effects associated with their use.  This is "
                   "sometimes complicated by the fact that many of the drugs used in veterinary patients are human "
                   "drugs that have not been studied for use in animals.\r\n"
                   "Some of these so called \"off label\" drugs have been used for years in veterinary medicine and side "
                   "effects and precautions listed are those that have been compiled by experience with these drugs.\r\n"
                   "In cases where veterinary experience is limited, human precautions and side effects have been "
                   "listed.\r\n"
                   "In any event, many of the side effects listed have occurred very rarely but have been included for "
                   "your information and awareness.\r\n"
                   "The potential benefit of the use of the drug must be weighed against the information known about "
                   "the risk of the use of the drug.\r\n"
                   "Your veterinarian has the best interest of your animal in mind and will help you make an informed "
                   "decision about their treatment. \r\n\r\n");
// Text the tool is expected to put after every General/General row.
const QString kAfter = QStringLiteral(
    "\r\n\r\nKeep all drugs out of the reach of children.\r\n"
    "In case of accidental exposure contact your local health professional immediately.\r\n\r\n"
    "Keep all drugs out of the reach of pets.\r\n"
    "Overdose of any medication can cause serious adverse effects.\r\n"
    "In case of accidental ingestion or overdose, contact your veterinarian or the National Animal Poison Control "
    "Center at 1-800-264-4357 immediately.\r\n");

// One clientInfo row as inserted: drug, animal type, animal size and text.
struct Row {
    qint64 drugId;
    QString type;
    QString size;
    QString text;
};

// General rows of three drugs (two of them for drug 3) and two rows that are not general.
const QList<Row> kRows = {
    {1, "General", "General", kSentenceA + QStringLiteral(" It's safe with food.")},
    {2, "General", "General", QStringLiteral("Give with food. ") + kSentenceB},
    {3, "General", "General", QStringLiteral("Plain text.")},
    {3, "Dog", "Small Animal", QStringLiteral("Dog text. ") + kSentenceA},
    {3, "General", "General", QStringLiteral("Second general text of drug 3.")},
    {4, "General", "Small Animal", kSentenceB},
};

class DrugTextMaintenance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test works on its own copy of the built program's drug database and deployment
        // file.
        for (const char *file : {"QEL.mde", "dxo-deployment.ini"})
            env.copyFromBuiltProgram(QLatin1String(file));
        // The table is emptied first, so only kRows exist, and rowid order is kRows order.
        execute(QStringLiteral("DELETE FROM clientInfo"));
        for (const Row &row : kRows) {
            execute(QStringLiteral("INSERT INTO clientInfo (DrugID, Animal_Type, Animal_Size, Client_Info) "
                                   "VALUES (%1, '%2', '%3', '%4')")
                        .arg(row.drugId)
                        .arg(row.type, row.size, QString(row.text).replace(QLatin1Char('\''), QStringLiteral("''"))));
        }
    }

    QString drugDatabase() const { return QDir(env.programDir()).filePath(QStringLiteral("QEL.mde")); }

    // Opened lazily on first use and reopened after closeDb, so texts() can read after a click.
    Connection &db()
    {
        if (!m_db.isOpen()) {
            m_db.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + drugDatabase());
            m_db.setMode(ConnectMode::ReadWrite);
            m_db.open();
        }
        return m_db;
    }
    void execute(const QString &sql) { db().execute(sql); }
    void closeDb()
    {
        if (m_db.isOpen())
            m_db.close();
    }

    // Every row's text, in insertion order.
    QStringList texts()
    {
        QStringList result;
        // rowid order matches kRows order, since the table was emptied and then filled in that
        // order.
        for (const QVariantList &row : db().execute(QStringLiteral("SELECT Client_Info FROM clientInfo ORDER BY rowid")).rows)
            result << row.value(0).toString();
        return result;
    }

    void clickCommand1()
    {
        // The test's own connection is closed before the window runs; texts() reopens it
        // afterwards through db().
        closeDb();
        // The window lives only for this call and is destroyed when it returns.
        DataBang window;
        window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }

    ScopedTestEnvironment env;
    RecordingMessageService boxes;

private:
    Connection m_db;
};

}

TEST_F(DrugTextMaintenance, WindowCarriesItsWarningAndButton)
{
    DataBang window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("This is a special utility form used by the application developers.  It shoudl never "
                             "appear during normal use.  If you should encounter this form please contact technical "
                             "support right away."));
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Command1"));
}

// Each general row once, by its own key: both texts of drug 3 keep their own words.
TEST_F(DrugTextMaintenance, RewritesEveryGeneralRowOnceAndNothingElse)
{
    // Expectation as traced: rows 0, 1, 2 and 4 are General/General. Their kSentenceA or
    // kSentenceB is removed and kBefore and kAfter wrap what is left. Row 3 (Dog) and row 5
    // (General type but Small Animal size) keep their text.
    clickCommand1();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt, QStringLiteral("done"));
    // Style 0 is a plain OK box.
    EXPECT_EQ(boxes.boxes().first().style, 0);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("DXO"));

    const QStringList once = {
        kBefore + QStringLiteral(" It's safe with food.") + kAfter,
        kBefore + QStringLiteral("Give with food. ") + kAfter,
        kBefore + QStringLiteral("Plain text.") + kAfter,
        kRows.at(3).text,
        kBefore + QStringLiteral("Second general text of drug 3.") + kAfter,
        kRows.at(5).text,
    };
    EXPECT_EQ(texts(), once);

    // A second run wraps the general texts again.
    boxes.clear();
    clickCommand1();
    EXPECT_EQ(boxes.boxes().size(), 1);
    const QStringList twice = texts();
    // Index 2 is the "Plain text." row. It is wrapped a second time, so the tool does not detect
    // text it has already wrapped.
    EXPECT_EQ(twice.at(2), kBefore + once.at(2) + kAfter);
    EXPECT_EQ(twice.at(3), kRows.at(3).text);
}

TEST_F(DrugTextMaintenance, WithoutGeneralRowsSaysDoneAndChangesNothing)
{
    // Removes the four General/General rows and leaves the Dog row and drug 4's Small Animal row.
    execute(QStringLiteral("DELETE FROM clientInfo WHERE Animal_Size = 'General' AND Animal_Type = 'General'"));
    const QStringList before = texts();
    closeDb();
    // The file is read after the connection is closed, so its bytes are compared with nothing held
    // open.
    const QByteArray bytes = [&] {
        QFile file(drugDatabase());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    clickCommand1();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt, QStringLiteral("done"));
    QFile file(drugDatabase());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte-for-byte equality shows the run wrote nothing to the file, not merely that the texts
    // match.
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(texts(), before);
}

// A row that cannot be written stops the run: KORBASE's error box names the statement, no
// text has changed (the rows before it included) and there is no "done".
TEST_F(DrugTextMaintenance, AFailingRowLeavesEveryTextAsItWas)
{
    // The trigger aborts the update of the "Plain text." row, the third row; two General/General
    // rows come before it.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON clientInfo WHEN old.Client_Info = 'Plain text.' "
                           "BEGIN SELECT RAISE(ABORT, 'row refused'); END"));
    const QStringList before = texts();

    clickCommand1();
    ASSERT_EQ(boxes.boxes().size(), 1);
    const QString prompt = boxes.boxes().first().prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Database Error: "))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("row refused"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("Current Statement = \"UPDATE clientInfo SET Client_Info = '")))
        << prompt.toStdString();
    // The error box carries the title "KOR", not "DXO".
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("KOR"));
    // Even the two rows before the refused one keep their text, so the whole run is undone on
    // failure.
    EXPECT_EQ(texts(), before);
}
