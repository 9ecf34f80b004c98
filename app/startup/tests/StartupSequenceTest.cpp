// The start-up, step by step, with a program folder and settings of its own and no window on
// screen: a recording splash, seams for the practice dialog, the update check and the main
// window, and KORUPDATE's real updater over the client database.
#include "AppGlobals.h"
#include "ClientDBUpdater.h"
#include "Connection.h"
#include "DamagedHives.h"
#include "DxoError.h"
#include "FakeOldDatabase.h"
#include "IStartupSplash.h"
#include "PageSetup.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"
#include "Settings.h"
#include "StartupSequence.h"
#include "StartupTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace StartupTest;

namespace {

// Welcome prompt expected as the first box of a first start, before the practice dialog is asked
// for.
const QString kWelcome = QStringLiteral(
    "\nBecause this is the first time you have run DXO\nthe next screen will provide you with the opportunity\n"
    "to enter information about your veterinary practice.\nPlease be as accurate and complete as possible as this\n"
    "information will be used to customize the forms and other\nprinted material that DXO generates for you and "
    "your clients.\n");
// Every component error box begins with this text, followed directly by the error's source.
const QString kErrorStart = QStringLiteral("An error has occurred in component:");

// Records what the start-up asks of its window.
class RecordingSplash : public IStartupSplash {
public:
    // Each method appends a short word to calls, so a test can compare the whole order, for
    // example versions, logo and show on a start that succeeds.
    void showVersionTexts() override { calls << QStringLiteral("versions"); }
    void loadLogo(const QString &path) override
    {
        calls << QStringLiteral("logo");
        // A missing logo file throws a DxoError, so a start-up that cannot find its logo meets an
        // error at this step.
        if (!QFile::exists(path))
            throw DxoError(ErrorNumber::FileError, QStringLiteral("DXO"), QStringLiteral("no logo"));
    }
    void showOnTop() override
    {
        calls << QStringLiteral("show");
        shown = true;
    }
    void closeSplash() override
    {
        calls << QStringLiteral("close");
        shown = false;
    }
    // The window is handed out only while shown, so the practice dialog's owner tells whether the
    // splash was up when the dialog was asked for.
    QWidget *owner() override { return shown ? &window : nullptr; }

    QStringList calls;
    bool shown = false;
    QWidget window;
};

// Path of the file that holds the named hive's settings.
QString hivePath(const char *hive) { return RegistryComponent::hiveFilePath(QLatin1String(hive)); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void runSql(const QString &database, const QStringList &statements)
{
    Connection connection;
    // Opens a new read-write connection for each call and runs the statements in the given order.
    connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + database);
    connection.setMode(ConnectMode::ReadWrite);
    connection.open();
    for (const QString &sql : statements)
        connection.execute(sql);
}

QList<QVariantList> querySql(const QString &database, const QString &sql)
{
    Connection connection;
    connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + database);
    connection.setMode(ConnectMode::Read);
    connection.open();
    // Returns every row of the result, each row a list of column values.
    return connection.execute(sql).rows;
}

OldTable oldTable(const char *name, const QStringList &columns, const QList<QVariantList> &rows)
{
    OldTable table;
    table.name = QLatin1String(name);
    table.columns = columns;
    table.rows = rows;
    return table;
}

// An old-format database of one client, one animal and one prescription.
FakeOldDatabase oldPractice(qint64 clientId, const char *clientName)
{
    // Patient 7 belongs to the given client, and history row 9 ties patient 7 to drug 5; null
    // columns are empty QVariants.
    FakeOldDatabase old;
    old.add(oldTable("clients",
                     {"Client_Id", "Name", "Address1", "Address2", "City", "State", "ZIP", "Day_Phone",
                      "Evening_Phone", "Email"},
                     {{clientId, QLatin1String(clientName), "3 Mill Lane", QVariant(), "Dover", "DE", "19901",
                       "555-0199", QVariant(), QVariant()}}));
    old.add(oldTable("patients", {"Patient_Id", "Client_Id", "Patient_Name", "Patient_Type", "Patient_Size"},
                     {{qint64(7), clientId, "Tom", "Cat", "Small Animal"}}));
    old.add(oldTable("patientHistory", {"HistoryId", "PatientId", "DrugId", "StartDate", "EndDate"},
                     {{qint64(9), qint64(7), qint64(5), QVariant(), QVariant()}}));
    return old;
}

// A program folder and settings of their own, the demo databases, a recording splash and
// seams that log what the start-up asks for. One at a time: each installs its message service.
class World {
public:
    World()
    {
        // Each World copies the drug database, the client database and the deployment file into
        // its own program folder, so a test may spoil them freely.
        for (const char *file : {"QEL.mde", "qelclients.mdb", "dxo-deployment.ini"})
            env.copyFromBuiltProgram(QLatin1String(file));
        // A full start replaces this with the build read from the version record ("1"), while a
        // start-up ended before that leaves "unread" in place.
        AppGlobals::DrugDBBuild = QStringLiteral("unread");
        // 1024 by 768 passes the 800 by 600 screen check, so the start-up goes on unless a test
        // replaces this seam.
        seams.screenSize = [] { return QSize(1024, 768); };
        // Records the owner window and the number of boxes raised so far, so a test can prove the
        // welcome came before the practice dialog.
        seams.askPracticeInfo = [this](QWidget *owner) {
            events << QStringLiteral("practice");
            practiceOwner = owner;
            boxesBeforePractice = boxes.boxes().size();
        };
        seams.checkForDataUpdate = [this] { events << QStringLiteral("update"); };
        seams.loadMainWindow = [this] { events << QStringLiteral("main"); };
    }

    StartupSequence::Outcome start()
    {
        // A new sequence for each call, over the same splash, seams and settings, so a second
        // start sees what the first one wrote.
        StartupSequence sequence(splash, seams);
        const StartupSequence::Outcome outcome = sequence.Run();
        // FirstStart and Abandoned are read only after Run has returned.
        firstStart = sequence.FirstStart();
        abandoned = sequence.Abandoned();
        return outcome;
    }

    QString program(const char *file) const { return QDir(env.programDir()).filePath(QLatin1String(file)); }
    QString clientDb() const { return program("qelclients.mdb"); }
    QStringList titles() const
    {
        QStringList result;
        for (const RecordingMessageService::Box &box : boxes.boxes())
            result << box.title;
        return result;
    }
    void expectOneErrorBox(const QString &source) const
    {
        ASSERT_FALSE(boxes.boxes().isEmpty());
        const RecordingMessageService::Box &last = boxes.boxes().last();
        // The source, a line break, the number in decimal, ": " and the description.
        EXPECT_TRUE(last.prompt.startsWith(kErrorStart + source)) << last.prompt.toStdString();
        // The pattern needs a first line, a line break, an optional minus sign, decimal digits, ":
        // " and a non-space character: "...component:X\n-5: Bad" matches, while a number written
        // in hexadecimal does not.
        EXPECT_TRUE(last.prompt.contains(QRegularExpression(QStringLiteral("^[^\n]+\n-?\\d+: \\S"))))
            << last.prompt.toStdString();
        EXPECT_EQ(last.style, 16);
        EXPECT_EQ(last.title, QStringLiteral("Error"));
        // Other boxes may come before it, but only one box is titled Error.
        EXPECT_EQ(titles().count(QStringLiteral("Error")), 1);
    }
    // Puts a file named qelclients.mde beside the client database, and an updater that reads
    // `old` in its place.
    void placeOldDatabase(const FakeOldDatabase &old)
    {
        // Only the file's presence matters: its three bytes are never read, because the opener
        // below ignores the path.
        QFile placed(program("qelclients.mde"));
        ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
        placed.write("old");
        m_old = old;
        // Replaces the updater seam with the real ClientDBUpdater, whose opener hands out a new
        // copy of m_old at each opening; both lambdas capture this, so the World has to outlive
        // any updater made here.
        seams.makeUpdater = [this]() -> std::unique_ptr<IClientDBUpdater> {
            auto updater = std::make_unique<ClientDBUpdater>();
            updater->setOldDatabaseOpener([this](const QString &) { return std::make_unique<FakeOldDatabase>(m_old); });
            return updater;
        };
    }

    ScopedTestEnvironment env;
    RecordingMessageService boxes;
    RecordingSplash splash;
    StartupSequence::Seams seams;
    QStringList events;
    QWidget *practiceOwner = nullptr;
    qsizetype boxesBeforePractice = -1;
    bool firstStart = false;
    bool abandoned = false;

private:
    FakeOldDatabase m_old;
};

// Each TEST_F gets a new World; tests that loop over cases build a World of their own for each
// case instead.
class Startup : public ::testing::Test, protected World {};
}

TEST_F(Startup, FirstStartWithoutMachineSettingsWritesDefaultsWelcomesAndAsksForThePractice)
{
    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_TRUE(firstStart);

    EXPECT_EQ(userText(QStringLiteral("UseDefaultPrinter")), QStringLiteral("False"));
    EXPECT_EQ(userText(QStringLiteral("ShowCommentsReminder")), QStringLiteral("True"));
    EXPECT_EQ(userText(QStringLiteral("ClientsDBLocation")), QString());
    EXPECT_EQ(userText(QStringLiteral("Version")), QStringLiteral("2.6"));
    EXPECT_EQ(practiceText(QStringLiteral("Name")), QString());
    // A first start also writes the page-setup defaults for footer and header.
    EXPECT_EQ(PageSetup::current().footer, QStringLiteral("&u&b&d"));
    EXPECT_EQ(PageSetup::current().header, QStringLiteral("&w&bPage &p of &P"));

    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt, kWelcome);
    EXPECT_EQ(boxes.boxes().first().style, 64);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("DXO Initialization"));
    EXPECT_EQ(boxesBeforePractice, 1); // the welcome comes first
    EXPECT_EQ(practiceOwner, &splash.window);

    EXPECT_EQ(events, QStringList({"practice", "update", "main"}));
    // The splash is not closed on a start that succeeds.
    EXPECT_EQ(splash.calls, QStringList({"versions", "logo", "show"}));
    // The build read from the drug database has replaced the World's initial value.
    EXPECT_EQ(AppGlobals::DrugDBBuild, QStringLiteral("1"));
}

TEST_F(Startup, FirstStartWithMachineSettingsCopiesThemSilently)
{
    // The machine key holds only one user value and one practice value, but it has
    // Practice_Settings, so it is copied and the remaining values come from the defaults.
    const RegistryKey machine = makeSettingsKey(QStringLiteral("HKEY_LOCAL_MACHINE"));
    machine.Values().Add(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    machine.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(QStringLiteral("Name"), QStringLiteral("Acme Vet"));

    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_FALSE(firstStart);
    EXPECT_EQ(userText(QStringLiteral("UseDefaultPrinter")), QStringLiteral("True"));
    EXPECT_EQ(practiceText(QStringLiteral("Name")), QStringLiteral("Acme Vet"));
    // No welcome box and no practice event, since copying is not a first start.
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.boxes().first().prompt.toStdString();
    EXPECT_EQ(events, QStringList({"update", "main"}));
}

TEST_F(Startup, LaterStartOnlyKeepsTheSettingsUpToDate)
{
    // A user key from an older start, with Version 1.0, a flag the user turned off and a practice
    // name.
    const RegistryKey key = freshUserKey();
    key.Values().Add(QStringLiteral("Version"), QStringLiteral("1.0"));
    key.Values().Add(QStringLiteral("ShowCommentsReminder"), QStringLiteral("False"));
    key.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(QStringLiteral("Name"), QStringLiteral("Acme Vet"));
    // The page-setup defaults exist, and one margin is then changed by hand.
    PageSetup::createDefaultsIfMissing();
    const RegistryKey pageSetup = openKey(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\PageSetup"));
    pageSetup.Values().Add(QStringLiteral("margin_left"), QStringLiteral("1.250000"));

    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_FALSE(firstStart);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(events, QStringList({"update", "main"}));
    EXPECT_EQ(userText(QStringLiteral("Version")), QStringLiteral("2.6"));
    EXPECT_EQ(userText(QStringLiteral("ShowCommentsReminder")), QStringLiteral("False"));
    EXPECT_EQ(practiceText(QStringLiteral("Name")), QStringLiteral("Acme Vet"));
    // Upkeep raises Version to 2.6 but leaves the user's flag, practice name and margin as they
    // were.
    EXPECT_EQ(pageSetup.Values().Item(QStringLiteral("margin_left")).Value().toString(), QStringLiteral("1.250000"));
}

// A damaged settings file is no first start, whatever the damage (one that parses as JSON of
// the wrong shape included): it is reported and left exactly as it was.
TEST(StartupSettings, AnUnreadableSettingsStoreIsReportedNeverOverwritten)
{
    // Every damaged form is tried on both the user hive and the machine hive, each time with a
    // World of its own.
    for (const DamagedHive &damaged : damagedHives()) {
        for (const char *hive : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) {
            SCOPED_TRACE(damaged.what);
            SCOPED_TRACE(hive);
            World w;
            // The damaged bytes are written straight into the hive's file before the start-up
            // runs.
            QFile file(hivePath(hive));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged.bytes);
            file.close();

            EXPECT_EQ(w.start(), StartupSequence::Outcome::Failed);
            ASSERT_EQ(w.boxes.boxes().size(), 1);
            w.expectOneErrorBox(QStringLiteral("RegistryComponent\n"));
            EXPECT_TRUE(w.boxes.boxes().first().prompt.contains(QStringLiteral("is damaged")));
            EXPECT_FALSE(w.firstStart);
            // The file keeps its exact bytes and stays the only file in the settings folder, so
            // nothing was rewritten, renamed or created beside it.
            EXPECT_EQ(readFile(hivePath(hive)), damaged.bytes);
            EXPECT_EQ(QDir(w.env.settingsDir()).entryList(QDir::Files), QStringList{QString::fromLatin1(hive) + QStringLiteral(".json")});
            // No seam ran, and the splash's last call was close.
            EXPECT_TRUE(w.events.isEmpty()) << w.events.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(w.splash.calls.last(), QStringLiteral("close"));
        }
    }
}

TEST(StartupScreen, Below800By600EndsTheStartUpBeforeAnythingElse)
{
    const struct {
        QSize size;
        bool passes;
    } cases[] = {
        {{800, 600}, true}, {{799, 600}, false}, {{800, 599}, false}, {{1024, 599}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()).toStdString());
        World w;
        // Captures the loop's case by reference, which stays valid while this iteration runs.
        w.seams.screenSize = [&c] { return c.size; };

        const StartupSequence::Outcome outcome = w.start();
        if (c.passes) {
            EXPECT_EQ(outcome, StartupSequence::Outcome::MainWindowLoaded);
            continue;
        }
        EXPECT_EQ(outcome, StartupSequence::Outcome::Ended);
        ASSERT_EQ(w.boxes.boxes().size(), 1);
        EXPECT_EQ(w.boxes.boxes().first().prompt,
                  QStringLiteral("Your screen must be set to at least 800 by 600 pixels and 256 colors. Please go to "
                                 "the Display Properties Settings tab, and change the 'screen area' setting."));
        EXPECT_EQ(w.boxes.boxes().first().style, 16);
        EXPECT_EQ(w.boxes.boxes().first().title, QStringLiteral("DXO Error"));
        // The versions, logo and show calls never happened, so the screen check ran before any of
        // them.
        EXPECT_EQ(w.splash.calls, QStringList({"close"})); // never shown
        // The unchanged build value and the empty settings folder show that neither the version
        // record nor the settings were touched.
        EXPECT_EQ(AppGlobals::DrugDBBuild, QStringLiteral("unread"));
        EXPECT_TRUE(QDir(w.env.settingsDir()).isEmpty());
        EXPECT_TRUE(w.events.isEmpty());
    }
}

// The version record is read before the splash shows: a drug database that cannot give it
// ends the start-up with the component error box and no main window.
TEST(StartupVersionRecord, ADrugDatabaseWithoutItsVersionRecordEndsTheStartUp)
{
    // Three ways to spoil the drug database: no file, no row in versionInfo, or a row whose build
    // is NULL.
    const struct {
        const char *name;
        std::function<void(const QString &)> spoil;
    } cases[] = {
        {"missing file", [](const QString &path) { QFile::remove(path); }},
        {"empty versionInfo", [](const QString &path) { runSql(path, {QStringLiteral("DELETE FROM versionInfo")}); }},
        {"Null build",
         [](const QString &path) { runSql(path, {QStringLiteral("UPDATE versionInfo SET build = NULL")}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // Each case spoils only its own World's copy of the drug database.
        c.spoil(w.program("QEL.mde"));

        EXPECT_EQ(w.start(), StartupSequence::Outcome::Failed);
        // An empty source means only the common prefix is checked, not a particular component.
        w.expectOneErrorBox(QString());
        EXPECT_TRUE(w.events.isEmpty());
        EXPECT_EQ(w.splash.calls, QStringList({"close"}));
        EXPECT_TRUE(QDir(w.env.settingsDir()).isEmpty()); // no settings written either
    }
}

TEST(StartupErrors, TextGivesSourceAndTheNumberInSignedDecimal)
{
    // 0x800403E8 is 2147746792 unsigned; as a signed 32-bit value it is 2147746792 minus
    // 4294967296, that is -2147220504, the number the text must show.
    const std::exception_ptr error =
        std::make_exception_ptr(DxoError(static_cast<qint32>(0x800403E8u), QStringLiteral("KORLISTS"), QStringLiteral("Bad")));
    EXPECT_EQ(StartupSequence::ErrorText(error), QStringLiteral("An error has occurred in component:KORLISTS\n-2147220504: Bad"));
}

// Errors of the guarded steps after the settings: the handler's box, the splash closed and no
// main window.
TEST_F(Startup, AFailingLaterStepEndsTheStartUpWithTheComponentError)
{
    // A complete user key, so the settings step passes and the failure comes from a later step.
    freshUserKey();
    const DxoError failure(5, QStringLiteral("KORLISTS"), QStringLiteral("Invalid procedure call"));
    // The throwing seam logs nothing, so the empty event list also shows the main window was never
    // loaded.
    seams.checkForDataUpdate = [&] { throw failure; };
    EXPECT_EQ(start(), StartupSequence::Outcome::Failed);
    expectOneErrorBox(QStringLiteral("KORLISTS\n"));
    EXPECT_EQ(boxes.boxes().last().prompt, QStringLiteral("An error has occurred in component:KORLISTS\n5: Invalid procedure call"));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(splash.calls.last(), QStringLiteral("close"));

    // Second run on the same settings: the update check succeeds and loading the main window
    // fails, which leaves only update in the log.
    boxes.clear();
    splash.calls.clear();
    seams.checkForDataUpdate = [this] { events << QStringLiteral("update"); };
    seams.loadMainWindow = [&] { throw failure; };
    EXPECT_EQ(start(), StartupSequence::Outcome::Failed);
    expectOneErrorBox(QStringLiteral("KORLISTS\n"));
    EXPECT_EQ(events, QStringList({"update"}));
    EXPECT_EQ(splash.calls.last(), QStringLiteral("close"));
}

TEST_F(Startup, ClientDatabaseFileIsMadeWritableOrTheAttributeMessageShows)
{
    // Read-only in the program folder: made writable without a word.
    freshUserKey();
    // The client database is made read-only for owner, group and others.
    QFile::setPermissions(clientDb(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_TRUE(QFile::permissions(clientDb()).testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A location that does not exist: the message, then the start-up goes on.
    boxes.clear();
    events.clear();
    const QString missing = QDir(env.programDir()).filePath(QStringLiteral("gone/qelclients.mdb"));
    // Points the settings at a file inside a folder that does not exist.
    Settings::OpenSettingsKey().Values().Add(QStringLiteral("ClientsDBLocation"), missing);
    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.boxes().first().prompt,
              QStringLiteral("An error occurred while initializing file attributes. Please contact QEL Technical Support."));
    // The attribute message is plain and carries no Error title, and the start-up still reaches
    // the update check and the main window.
    EXPECT_EQ(boxes.boxes().first().style, 0);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("DXO"));
    EXPECT_FALSE(titles().contains(QStringLiteral("Error")));
    EXPECT_FALSE(QFile::exists(missing)); // the upgrade never makes a database
    EXPECT_EQ(events, QStringList({"update", "main"}));
}

// KORUPDATE's real updater, created by its programmatic identifier, on client databases of
// each data model.
TEST(StartupClientDatabase, ModelIsUpgradedKeptOrQuestioned)
{
    // Each case gives the SQL that shapes the client database, the answer to the continue
    // question, and the expected outcome, model version, box titles and seam events; dropping
    // DXOData, vetComments and the two history columns turns the demo database into model 1.
    const struct {
        const char *name;
        QStringList prepare;
        int answer;
        StartupSequence::Outcome outcome;
        qint64 versionAfter;
        QStringList titles;
        QStringList events;
    } cases[] = {
        {"model 1",
         {"DROP TABLE DXOData", "DROP TABLE vetComments", "ALTER TABLE patientHistory DROP COLUMN VetComments",
          "ALTER TABLE patientHistory DROP COLUMN PrescriptionText"},
         MsgResult::Yes, StartupSequence::Outcome::MainWindowLoaded, 2, {}, {"update", "main"}},
        {"model 2", {}, MsgResult::Yes, StartupSequence::Outcome::MainWindowLoaded, 2, {}, {"update", "main"}},
        {"model 3, go on", {"UPDATE DXOData SET DataModelVersion = 3"}, MsgResult::Yes,
         StartupSequence::Outcome::MainWindowLoaded, 3, {"Database Model Error", "Database Model Error"},
         {"update", "main"}},
        {"model 3, stop", {"UPDATE DXOData SET DataModelVersion = 3"}, MsgResult::No, StartupSequence::Outcome::Ended,
         3, {"Database Model Error", "Database Model Error"}, {"update"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        freshUserKey();
        runSql(w.clientDb(), c.prepare);
        // Two answers are queued: OK for the model notice and the case's answer for the continue
        // question; the cases that raise no box leave them unused.
        w.boxes.answerNext(MsgResult::OK);
        w.boxes.answerNext(c.answer);

        EXPECT_EQ(w.start(), c.outcome);
        EXPECT_EQ(w.titles(), c.titles);
        EXPECT_EQ(w.events, c.events); // the update check runs also after "stop"
        // Model 1 ends at version 2, model 2 stays at 2, and model 3 stays at 3 whatever the
        // answer.
        EXPECT_EQ(querySql(w.clientDb(), QStringLiteral("SELECT DataModelVersion FROM DXOData")),
                  (QList<QVariantList>{{c.versionAfter}}));
        // Model 2's note table and history columns are there.
        EXPECT_EQ(querySql(w.clientDb(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'vetComments'")),
                  (QList<QVariantList>{{qint64(1)}}));
        EXPECT_EQ(querySql(w.clientDb(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('patientHistory') "
                                                        "WHERE name IN ('VetComments', 'PrescriptionText')")),
                  (QList<QVariantList>{{qint64(2)}}));
        if (!c.titles.isEmpty()) {
            EXPECT_EQ(w.boxes.boxes().at(0).prompt,
                      QStringLiteral("Data model version does not match this copy of DXO. Please contact QEL "
                                     "Technical Support.\nData model is version 3"));
            EXPECT_EQ(w.boxes.boxes().at(0).style, 64);
            EXPECT_EQ(w.boxes.boxes().at(1).prompt,
                      QStringLiteral("DXO may not operate correctly with this data model. Do you wish to continue "
                                     "loading DXO?"));
            EXPECT_EQ(w.boxes.boxes().at(1).style, 36);
        }
        // abandoned is set exactly when the user chose to stop, and only then is the splash
        // closed.
        EXPECT_EQ(w.abandoned, c.outcome == StartupSequence::Outcome::Ended);
        EXPECT_EQ(w.splash.shown, c.outcome != StartupSequence::Outcome::Ended); // closed on "stop"
    }
}

TEST_F(Startup, AnOldFormatDatabaseIsImportedAndRenamedOnlyWhenTheUserSaysYes)
{
    freshUserKey();
    // Client 2 does not clash with the current database's clients, so this import can succeed.
    placeOldDatabase(oldPractice(2, "O'Brien"));
    const QString oldFile = program("qelclients.mde");
    const QString question = QStringLiteral("An old version of the client/patient database has been detected. Do "
                                            "you want to import the information into the current database?");

    // No: nothing imported, the file stays, and the question comes again at the next start.
    for (int run = 0; run < 2; ++run) {
        // The question returns at every start while the answer is No, and the file keeps its name.
        boxes.clear();
        boxes.answerNext(MsgResult::No);
        EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes().first().prompt, question);
        EXPECT_EQ(boxes.boxes().first().style, 36);
        EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("Client/Patient Update"));
        EXPECT_TRUE(QFile::exists(oldFile));
        EXPECT_TRUE(querySql(clientDb(), QStringLiteral("SELECT Name FROM clients WHERE Client_ID = 2")).isEmpty());
    }

    // Yes: the rows are copied and the file is renamed, so the next start asks nothing.
    boxes.clear();
    boxes.answerNext(MsgResult::Yes);
    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_FALSE(titles().contains(QStringLiteral("Error")));
    // The client name with an apostrophe arrives intact, and patient 7 comes with it.
    EXPECT_EQ(querySql(clientDb(), QStringLiteral("SELECT Name FROM clients WHERE Client_ID = 2")),
              (QList<QVariantList>{{QStringLiteral("O'Brien")}}));
    EXPECT_EQ(querySql(clientDb(), QStringLiteral("SELECT Patient_Name FROM patients WHERE Patient_ID = 7")),
              (QList<QVariantList>{{QStringLiteral("Tom")}}));
    EXPECT_FALSE(QFile::exists(oldFile));
    // The old file is renamed with a .bak extension, so the next start finds nothing to ask about.
    EXPECT_TRUE(QFile::exists(program("qelclients.bak")));

    boxes.clear();
    EXPECT_EQ(start(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A failed import ends the start-up through the handler, copies nothing and keeps the file's
// name, so the question comes again.
TEST_F(Startup, AFailedImportEndsTheStartUpAndKeepsTheOldFile)
{
    freshUserKey();
    // Client 1 of the current database is the demo client; the old file holds someone else there.
    placeOldDatabase(oldPractice(1, "Someone Else"));
    boxes.answerNext(MsgResult::Yes);

    // The clash on client 1 makes the import fail, and the start-up fails with the updater's error
    // box.
    EXPECT_EQ(start(), StartupSequence::Outcome::Failed);
    expectOneErrorBox(QStringLiteral("KORUPDATE\n"));
    // Neither the update check nor the main window ran.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(QFile::exists(program("qelclients.mde")));
    // Patient 7 is absent, so no row of the old database was copied.
    EXPECT_TRUE(querySql(clientDb(), QStringLiteral("SELECT * FROM patients WHERE Patient_ID = 7")).isEmpty());
}
