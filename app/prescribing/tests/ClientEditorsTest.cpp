/*
 * Tests for the client and patient editors against the client database file. They drive EditClient
 * and EditPatient through child widgets found by object name, read the tables back with direct
 * SQLite queries, and check prompts, message boxes, the opener's and the main window's refresh
 * counts, and which forms stay loaded. Each editor comes from Forms; a test that needs a fresh
 * window unloads it and flushes deferred deletes before the next Forms::get.
 */
#include "WriterTestSupport.h"

#include "ClientEditorSql.h"
#include "EditClient.h"
#include "EditPatient.h"
#include "IClientListHost.h"
#include "TestSqlite.h"

#include <QClipboard>
#include <QGuiApplication>

#include <sqlite3.h>

namespace {

using WriterTest::WriterTest;

// An opener that counts its refreshes.
class RecordingOpener : public IClientListHost {
public:
    // Counts each PopulateCombos call, so a test can tell how many times an editor asked its
    // opener to relist clients.
    void PopulateCombos() override { ++refreshes; }
    int refreshes = 0;
};

class ClientEditors : public WriterTest {
protected:

    // The database the editors store into, resolved through the test environment, which every
    // check below reads back.
    QString clientDb() const { return env.programFile(QStringLiteral("qelclients.mdb")); }

    // Rows of `sql` on the client database, a line each, columns joined by "|".
    QStringList rows(const QString &sql) const
    {
        // Opens a new read-only connection on each call and closes it before returning, so each
        // read sees only committed rows and no lock is held between clicks. The return codes are
        // not checked: a query that fails to prepare leaves a null statement, whose first step is
        // not SQLITE_ROW, so the result is an empty list.
        sqlite3 *db = nullptr;
        sqlite3_open_v2(clientDb().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        QStringList lines;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
            lines << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return lines;
    }

    // In edit mode the id and opener are set before the client row is loaded and its patient box
    // filled; in add mode only the opener is set, the fields stay empty and clientId is not used.
    EditClient *clientEditor(const QString &mode, qint32 clientId = 0)
    {
        auto *editor = Forms::get<EditClient>();
        editor->setMode(mode);
        if (mode == IEditClient::EditMode) {
            editor->setClientID(clientId);
            editor->setCallingForm(&opener);
            editor->LoadClientData();
            editor->PopulateCombos();
        } else {
            editor->setCallingForm(&opener);
        }
        return editor;
    }
    QLineEdit *field(EditClient *editor, const char *name) const
    {
        return editor->findChild<QLineEdit *>(QLatin1String(name));
    }
    QPushButton *buttonOf(QWidget *window, const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    QStringList prompts() const { return messages.prompts(); }

    // Handed to every editor as its calling form; it lives as long as the fixture, so its count
    // spans all cases of one test.
    RecordingOpener opener;
};

TEST_F(ClientEditors, ClientSavesStoreWhatWasTypedAndNothingElse)
{
    struct Case {
        const char *label;
        QString name;
        QString address;
        std::optional<QString> stored; // the stored name, or nothing stored
    };
    // Names are trimmed but otherwise kept as typed: quotes and SQL text, non-ASCII letters and a
    // 102400-character address all go in unchanged, while an empty or all-blank name is refused.
    const Case cases[] = {
        {"plain", QStringLiteral("Baker"), QStringLiteral("4 Mill Lane"), QStringLiteral("Baker")},
        {"trimmed", QStringLiteral("  O'Hara  "), QString(), QStringLiteral("O'Hara")},
        {"quote attack", QStringLiteral("x'); DELETE FROM clients; --"), QString(),
         QStringLiteral("x'); DELETE FROM clients; --")},
        {"non-ASCII", QStringLiteral("Zoë Ångström 李"), QString(), QStringLiteral("Zoë Ångström 李")},
        {"long address", QStringLiteral("Long"), QString(100 * 1024, QLatin1Char('a')), QStringLiteral("Long")},
        {"empty", QString(), QString(), std::nullopt},
        {"blanks", QStringLiteral("   "), QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        messages.clear();
        // Counting the rows before each case lets the refused cases prove nothing was inserted,
        // whatever earlier cases added.
        const int before = rows(QStringLiteral("SELECT Client_ID FROM clients")).size();
        EditClient *editor = clientEditor(IEditClient::AddMode);
        field(editor, "txtName")->setText(c.name);
        field(editor, "txtAddr1")->setText(c.address);
        buttonOf(editor, "cmdSave")->click();
        // The address is compared by length only, so the 100 KiB case needs no huge string in the
        // expectation: "4 Mill Lane" must store 11, an empty address 0.
        const QStringList after = rows(QStringLiteral("SELECT Client_ID, Name, length(Address1) FROM clients"));
        if (!c.stored) {
            EXPECT_EQ(prompts(), QStringList{"You need to enter a name for this client."});
            EXPECT_EQ(after.size(), before);
            EXPECT_EQ(editor->Mode(), IEditClient::AddMode);
        } else {
            ASSERT_EQ(after.size(), before + 1);
            EXPECT_EQ(prompts(), QStringList{"New client has been added, you may now add patients."});
            EXPECT_EQ(messages.boxes().last().title, QStringLiteral("Client added"));
            // After a successful add the ClientID label carries the new row's id, and the last row
            // read must have that id, the trimmed name and the address length.
            const QString id = editor->findChild<QLabel *>(QStringLiteral("ClientID"))->text();
            EXPECT_EQ(after.last(), id + QLatin1Char('|') + *c.stored + QLatin1Char('|')
                                        + QString::number(c.address.trimmed().size()));
            // A successful add turns the editor into an edit of the new client, enabling Add
            // Patient and New Client and keeping the window loaded.
            EXPECT_EQ(editor->Mode(), IEditClient::EditMode);
            EXPECT_TRUE(buttonOf(editor, "cmdAddPatient")->isEnabled());
            EXPECT_TRUE(buttonOf(editor, "cmdNewClient")->isEnabled());
            EXPECT_TRUE(Forms::isLoaded<EditClient>());
        }
        Forms::unload<EditClient>();
        // Unloading only schedules the window's deletion; flushing DeferredDelete makes sure the
        // next case's Forms::get builds a new editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Adds across all seven cases must not refresh the main window's search.
    EXPECT_EQ(main->searchRefreshes, 0); // a new client has no patients to list
}

TEST_F(ClientEditors, ASecondSaveUpdatesTheAddedRowNotAnOlderNamesake)
{
    // An older row with the same name and address is seeded, so a second save that looked up the
    // client by those values would hit row 7.
    runSqlScript(clientDb(), QStringLiteral("INSERT INTO clients (Client_ID, Name, Address1) VALUES (7, 'Lee', '1 Elm');"));
    EditClient *editor = clientEditor(IEditClient::AddMode);
    field(editor, "txtName")->setText(QStringLiteral("Lee"));
    field(editor, "txtAddr1")->setText(QStringLiteral("1 Elm"));
    buttonOf(editor, "cmdSave")->click();
    const QString id = editor->findChild<QLabel *>(QStringLiteral("ClientID"))->text();
    // The add must create a new row rather than take over the namesake's id.
    ASSERT_NE(id, QStringLiteral("7"));
    // One refresh so far, from the add.
    EXPECT_EQ(opener.refreshes, 1);

    field(editor, "txtCity")->setText(QStringLiteral("Lincoln"));
    buttonOf(editor, "cmdSave")->click();
    // Both Lee rows are read in id order: row 7 keeps its NULL City ("7|"), only the added row
    // gets Lincoln.
    EXPECT_EQ(rows(QStringLiteral("SELECT Client_ID, City FROM clients WHERE Name = 'Lee' AND Address1 = '1 Elm'"
                                  " ORDER BY Client_ID")),
              (QStringList{QStringLiteral("7|"), id + QStringLiteral("|Lincoln")}));
    // Saving an edit closes the editor: the opener is refreshed by the save and by the close.
    EXPECT_FALSE(Forms::isLoaded<EditClient>());
    // One refresh from the add plus the two from the edit's save and close.
    EXPECT_EQ(opener.refreshes, 3);
    // Unlike the adds in the previous test, the edit save refreshes the main window's search once.
    EXPECT_EQ(main->searchRefreshes, 1);
}

TEST_F(ClientEditors, ARefusedSaveKeepsTheEditorAndWhatWasTyped)
{
    // The database refuses every change of clients (as a read-only file would).
    runSqlScript(clientDb(), QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON clients "
                                            "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END;"
                                            "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON clients "
                                            "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END;"));
    // A snapshot of every client row, compared at the end to prove neither refused save changed
    // anything.
    const QStringList before = rows(QStringLiteral("SELECT * FROM clients"));

    EditClient *adding = clientEditor(IEditClient::AddMode);
    field(adding, "txtName")->setText(QStringLiteral("Baker"));
    buttonOf(adding, "cmdSave")->click();
    // A refused add keeps add mode and the typed name, shows no success prompt and does not
    // refresh the opener.
    EXPECT_EQ(adding->Mode(), IEditClient::AddMode);
    EXPECT_EQ(field(adding, "txtName")->text(), QStringLiteral("Baker"));
    EXPECT_FALSE(prompts().contains(QStringLiteral("New client has been added, you may now add patients.")));
    EXPECT_EQ(messages.boxes().size(), 1); // the database's own box
    EXPECT_EQ(opener.refreshes, 0);
    Forms::unload<EditClient>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Client 4 loaded for editing; a successful edit save would close the editor, so staying
    // loaded here shows the refusal.
    EditClient *editing = clientEditor(IEditClient::EditMode, 4);
    field(editing, "txtName")->setText(QStringLiteral("Smythe"));
    buttonOf(editing, "cmdSave")->click();
    EXPECT_TRUE(Forms::isLoaded<EditClient>());
    EXPECT_EQ(field(editing, "txtName")->text(), QStringLiteral("Smythe"));
    // The refused edit does not refresh the main window's search either.
    EXPECT_EQ(main->searchRefreshes, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM clients")), before);
}

TEST_F(ClientEditors, AClientDatabaseLockedByAnotherWriterRefusesWithoutLosingTheEdit)
{
    EditClient *editing = clientEditor(IEditClient::EditMode, 4);
    field(editing, "txtName")->setText(QStringLiteral("Smythe"));
    // Another program holds the database for writing past the busy time-out.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(clientDb().toUtf8().constData(), &other), SQLITE_OK);
    // The exclusive transaction on a second connection holds the write lock until the ROLLBACK
    // below, so the editor's save cannot get in.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    buttonOf(editing, "cmdSave")->click();
    EXPECT_TRUE(Forms::isLoaded<EditClient>());
    EXPECT_EQ(field(editing, "txtName")->text(), QStringLiteral("Smythe"));
    // The failure is reported in exactly one message box.
    EXPECT_EQ(messages.boxes().size(), 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // After the other writer rolls back, client 4 still reads Smith, so the refused save wrote
    // nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM clients WHERE Client_ID = 4")), QStringList{"Smith"});
    // Once the other writer is gone the same Save goes through.
    buttonOf(editing, "cmdSave")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM clients WHERE Client_ID = 4")), QStringList{"Smythe"});
}

TEST_F(ClientEditors, ThePatientEditorListsTypesInOrderAndSavesTheSizeClass)
{
    EditClient *client = clientEditor(IEditClient::EditMode, 3); // Adams, no patients yet
    auto *patient = Forms::get<EditPatient>();
    patient->setCallingForm(client);
    // Sets the patient editor up to add a patient to client 3, whose name shows in lblClientName.
    patient->frmAddSetup(3);
    auto *types = patient->findChild<QComboBox *>(QStringLiteral("cmbType"));
    QPushButton *save = buttonOf(patient, "cmdSave");
    // The types come in this fixed order, Cattle ahead of Cat, not sorted.
    EXPECT_EQ(entries(types), (QStringList{"Cattle", "Cat", "Dog", "Horse"}));
    EXPECT_EQ(patient->findChild<QLabel *>(QStringLiteral("lblClientName"))->text(), QStringLiteral("Adams"));
    // Save stays disabled until there is both a name and a picked type.
    EXPECT_FALSE(save->isEnabled());

    patient->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Daisy"));
    types->setFocus();
    // Typing "ho" into the type box completes to Horse, and with the name already set Save turns
    // on.
    type(types, QStringLiteral("ho"));
    EXPECT_EQ(types->currentText(), QStringLiteral("Horse"));
    EXPECT_TRUE(save->isEnabled());
    // Text that matches no type turns Save off again.
    type(types, QStringLiteral("^zz"));
    EXPECT_FALSE(save->isEnabled());
    type(types, QStringLiteral("^d"));
    save->click();
    // The type typed last, Dog, is stored together with the size class the editor gives it, "Small
    // Animal", under client 3.
    EXPECT_EQ(rows(QStringLiteral("SELECT Client_ID, Patient_Name, Patient_Type, Patient_Size FROM patients "
                                  "WHERE Patient_Name = 'Daisy'")),
              QStringList{"3|Daisy|Dog|Small Animal"});
    // Saving closes the patient editor and refreshes the main window's search once.
    EXPECT_FALSE(Forms::isLoaded<EditPatient>());
    EXPECT_EQ(main->searchRefreshes, 1);
    // The client editor lists its new patient.
    EXPECT_EQ(entries(client->findChild<QComboBox *>(QStringLiteral("cmbPatient"))), QStringList{"Daisy"});
}

TEST_F(ClientEditors, AStoredTypeLoadsAsItselfAndItsSizeStandsUntilATypeIsPicked)
{
    // Three stored patients: a type in lower case with its own size, a row of NULLs, and a type
    // that is not in the list.
    runSqlScript(clientDb(), QStringLiteral("INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type,"
                                            " Patient_Size) VALUES (20, 3, 'Kit', 'cat', 'Tiny Animal'),"
                                            " (21, 3, NULL, NULL, NULL), (22, 3, 'Old', 'Dodo', 'Small Animal');"));
    EditClient *client = clientEditor(IEditClient::EditMode, 3);
    struct Case {
        qint32 patientId;
        const char *name;
        const char *type;
        const char *size;
        bool saveEnabled;
    };
    const Case cases[] = {
        {20, "Kit", "Cat", "Tiny Animal", true}, // not the "Cattle" listed before it
        {21, "", "", "", false},                 // a row of Nulls
        {22, "Old", "Dodo", "Small Animal", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.patientId);
        auto *patient = Forms::get<EditPatient>();
        patient->setCallingForm(client);
        // LoadPatientData fills name, type and size from the row and puts the editor in edit mode.
        patient->LoadPatientData(c.patientId);
        EXPECT_EQ(patient->findChild<QLineEdit *>(QStringLiteral("txtName"))->text(), QLatin1String(c.name));
        EXPECT_EQ(patient->findChild<QComboBox *>(QStringLiteral("cmbType"))->currentText(), QLatin1String(c.type));
        EXPECT_EQ(patient->findChild<QLabel *>(QStringLiteral("AnimalSize"))->text(), QLatin1String(c.size));
        // Save is enabled only when the loaded type matches a listed one: the NULL row and "Dodo"
        // leave it off even though "Dodo" is shown.
        EXPECT_EQ(buttonOf(patient, "cmdSave")->isEnabled(), c.saveEnabled);
        EXPECT_EQ(patient->Mode(), QStringLiteral("edit"));
        Forms::unload<EditPatient>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A Save that changed only the name keeps the type and the stored size.
    auto *patient = Forms::get<EditPatient>();
    patient->setCallingForm(client);
    // Patient 20 loads as "Cat" with its stored "Tiny Animal", so the save below must keep that
    // size although it differs from what picking Cat would give.
    patient->LoadPatientData(20);
    patient->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Kitty"));
    buttonOf(patient, "cmdSave")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT Patient_Name, Patient_Type, Patient_Size FROM patients WHERE Patient_ID = 20")),
              QStringList{"Kitty|Cat|Tiny Animal"});
}

// Enter has no action of its own in the editors' boxes: typing a name and Enter stores nothing
// and closes nothing, in add and in edit mode (where New Client is enabled too), however the
// focus came to the box.
TEST_F(ClientEditors, EnterInAnyBoxOfTheEditorsStoresNothingAndLeavesThemOpen)
{
    const QString allClients = QStringLiteral("SELECT * FROM clients ORDER BY Client_ID");
    const QString allPatients = QStringLiteral("SELECT * FROM patients ORDER BY Patient_ID");
    const QStringList clientsBefore = rows(allClients);
    const QStringList patientsBefore = rows(allPatients);
    // Shows and activates the window and waits for it to become active, so typed keys go to the
    // focused box; a window that never activates fails the test.
    const auto showActive = [](QWidget *window) {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    };
    // Enter in each box, reached once straight and once from the window's buttons.
    const auto enterInEachBox = [this](QWidget *window, const QList<QWidget *> &boxes) {
        for (QWidget *box : boxes) {
            // Each box is reached twice, first directly and then after Save held the focus, with a
            // null pointer standing for the direct path.
            for (QPushButton *before : {static_cast<QPushButton *>(nullptr), buttonOf(window, "cmdSave")}) {
                SCOPED_TRACE(box->objectName().toStdString() + (before ? " after Save had the focus" : ""));
                if (before)
                    before->setFocus();
                box->setFocus();
                // One character and then Enter, so each pass adds an "x" to the box's text.
                type(box, QStringLiteral("x\n"));
                EXPECT_TRUE(window->isVisible());
            }
        }
    };

    for (const QString &mode : {IEditClient::AddMode, IEditClient::EditMode}) {
        SCOPED_TRACE(mode.toStdString());
        // Client 4 is loaded only in edit mode; in add mode clientEditor ignores the id.
        EditClient *editor = clientEditor(mode, 4); // Smith, with Tom
        ASSERT_TRUE(showActive(editor));
        field(editor, "txtName")->setText(QStringLiteral("Baker"));
        QList<QWidget *> boxes;
        for (const char *name : {"txtName", "txtAddr1", "txtAddr2", "txtCity", "txtState", "txtZIP", "txtDayPhone",
                                 "txtEveningPhone", "txtEmail"})
            boxes << field(editor, name);
        boxes << editor->findChild<QComboBox *>(QStringLiteral("cmbPatient"));
        enterInEachBox(editor, boxes);
        EXPECT_TRUE(Forms::isLoaded<EditClient>());
        EXPECT_EQ(editor->Mode(), mode);
        // txtName got one "x" on each of its two passes, so "Baker" becomes "Bakerxx"; Enter
        // itself neither saved nor cleared the text.
        EXPECT_EQ(field(editor, "txtName")->text(), QStringLiteral("Bakerxx"));
        EXPECT_EQ(prompts(), QStringList());
        EXPECT_EQ(rows(allClients), clientsBefore);
        // Only the add-mode editor is unloaded; the edit-mode one stays loaded and serves as the
        // patient editor's calling form below.
        if (mode == IEditClient::AddMode) {
            Forms::unload<EditClient>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The patient editor with a name and a type that Save would take.
    auto *patient = Forms::get<EditPatient>();
    patient->setCallingForm(Forms::get<EditClient>());
    patient->frmAddSetup(4);
    ASSERT_TRUE(showActive(patient));
    auto *name = patient->findChild<QLineEdit *>(QStringLiteral("txtName"));
    auto *types = patient->findChild<QComboBox *>(QStringLiteral("cmbType"));
    name->setText(QStringLiteral("Daisy"));
    types->setFocus();
    type(types, QStringLiteral("d"));
    // Before the Enter presses, name and type are set so that Save is enabled, so a stored row
    // would show Enter acting as Save.
    ASSERT_TRUE(buttonOf(patient, "cmdSave")->isEnabled());
    enterInEachBox(patient, {name, types});
    EXPECT_TRUE(Forms::isLoaded<EditPatient>());
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_EQ(rows(allPatients), patientsBefore);
    // Neither editor refreshed the main window's search.
    EXPECT_EQ(main->searchRefreshes, 0);
}

TEST_F(ClientEditors, HundredThousandCharacterPastesWithControlCharactersAreStoredWhole)
{
    // What a paste from another program may hold: a NUL and an escape among the letters.
    const auto pasteInto = [](QLineEdit *box, const QString &text) {
        box->selectAll();
        // The pasted text is the 100000 characters with a NUL and an escape inserted at position
        // 50000.
        QGuiApplication::clipboard()->setText(text.left(50000) + QChar(0) + QChar(0x1B) + text.mid(50000));
        box->paste();
    };
    const char *const fields[] = {"txtName", "txtAddr1", "txtAddr2", "txtCity", "txtState",
                                  "txtZIP", "txtDayPhone", "txtEveningPhone", "txtEmail"};
    // 100000 characters ending in a single quote, so the quoting of every field is exercised at
    // its very end.
    const QString whole = QString(99999, QLatin1Char('n')) + QStringLiteral("'");
    EditClient *editor = clientEditor(IEditClient::AddMode);
    for (const char *name : fields) {
        // Stops with the missing field's name if any box is not found, before it is dereferenced.
        ASSERT_NE(field(editor, name), nullptr) << name;
        pasteInto(field(editor, name), whole);
    }
    buttonOf(editor, "cmdSave")->click();
    ASSERT_EQ(prompts(), QStringList{"New client has been added, you may now add patients."});
    const QString id = editor->findChild<QLabel *>(QStringLiteral("ClientID"))->text();
    const QString oneRow = QStringLiteral(" FROM clients WHERE Client_ID = ") + id;
    // All nine columns must equal the text without the two control characters: nothing is cut at
    // the NUL and the quote survives.
    EXPECT_EQ(rows(QStringLiteral("SELECT Name, Address1, Address2, City, State, ZIP, Day_Phone, Evening_Phone, Email")
                   + oneRow),
              QStringList{QStringList(9, whole).join(QLatin1Char('|'))});

    // Loaded again, edited and saved, the texts stay whole.
    Forms::unload<EditClient>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The saved id reopens the same row in edit mode; its loaded name must still be all 100000
    // characters.
    editor = clientEditor(IEditClient::EditMode, id.toInt());
    EXPECT_EQ(field(editor, "txtName")->text(), whole);
    const QString other = QString(100000, QLatin1Char('e'));
    pasteInto(field(editor, "txtEmail"), other);
    buttonOf(editor, "cmdSave")->click();
    // Only Email was replaced; the name loaded and saved again must come back unchanged.
    EXPECT_EQ(rows(QStringLiteral("SELECT Name, Email") + oneRow), QStringList{whole + QLatin1Char('|') + other});

    auto *patient = Forms::get<EditPatient>();
    patient->setCallingForm(editor);
    // A patient added to the new client with the same pasted name and type Dog must also be stored
    // whole.
    patient->frmAddSetup(id.toInt());
    pasteInto(patient->findChild<QLineEdit *>(QStringLiteral("txtName")), whole);
    auto *types = patient->findChild<QComboBox *>(QStringLiteral("cmbType"));
    types->setFocus();
    type(types, QStringLiteral("d"));
    buttonOf(patient, "cmdSave")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT Patient_Name, Patient_Type FROM patients WHERE Client_ID = ") + id),
              QStringList{whole + QStringLiteral("|Dog")});
}

TEST_F(ClientEditors, TheStatementsAreTheCataloguedOnes)
{
    // The nine fields run name, two address lines, city, state, ZIP, day and evening phones,
    // email.
    ClientRecord client{QStringLiteral("O'Brien"), QStringLiteral("3 High St"), QString(), QStringLiteral("Lincoln"),
                        QStringLiteral("NE"),      QStringLiteral("68508"),     QString(), QString(),
                        QString()};
    // Single quotes are doubled, empty fields become '' and the second argument is the Client_ID
    // in the WHERE clause.
    EXPECT_EQ(ClientEditorSql::updateClient(client, 2),
              QStringLiteral("UPDATE clients SET Name = 'O''Brien',Address1 = '3 High St',Address2 = '',"
                             "City = 'Lincoln',State = 'NE',ZIP = '68508',Day_Phone = '',Evening_Phone = '',"
                             "Email = '' WHERE Client_ID = 2"));
    // Here the first argument is the Client_ID and the patient name is trimmed: " Rex " goes in as
    // 'Rex'.
    EXPECT_EQ(ClientEditorSql::insertPatient(2, QStringLiteral(" Rex "), QStringLiteral("Dog"),
                                             QStringLiteral("Small Animal")),
              QStringLiteral("INSERT INTO patients (Client_ID, Patient_Name, Patient_Type, Patient_Size) "
                             "VALUES(2,'Rex','Dog','Small Animal')"));
    // Here the first argument is the Patient_ID used in the WHERE clause.
    EXPECT_EQ(ClientEditorSql::updatePatient(2, QStringLiteral("D'Artagnan"), QStringLiteral("Horse"),
                                             QStringLiteral("Large Animal")),
              QStringLiteral("UPDATE patients SET Patient_Name = 'D''Artagnan',Patient_Type = 'Horse',"
                             "Patient_Size = 'Large Animal' WHERE Patient_ID = 2"));
}

TEST_F(ClientEditors, TheWritersPickerListsAClientAddedFromIt)
{
    open(QStringLiteral("Carprofen"), 5);
    bool saved = false;
    // The timer fires inside the modal editor's own event loop, started by the click below, so the
    // lambda can work the editor and then close it.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<EditClient *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Add Client Record"));
        EXPECT_FALSE(buttonOf(editor, "cmdAddPatient")->isEnabled());
        editor->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Baker"));
        QTest::mouseClick(buttonOf(editor, "cmdSave"), Qt::LeftButton);
        // Captured between Save and Cancel: the add must have left the editor loaded and in edit
        // mode.
        saved = Forms::isLoaded<EditClient>() && editor->Mode() == IEditClient::EditMode;
        QTest::mouseClick(buttonOf(editor, "cmdCancel"), Qt::LeftButton);
    });
    button("cmdAddClient")->click();
    EXPECT_TRUE(saved);
    // After the editor closes, the writer's client list is reloaded and holds the new Baker among
    // both Lees, with no client picked.
    EXPECT_EQ(entries(box("PGClientComboBox")), (QStringList{"Adams", "Baker", "Lee", "Lee", "Smith"}));
    EXPECT_EQ(box("PGClientComboBox")->currentText(), QString());
}

}
