/*
 * Tests client and patient picking in the prescription writer opened for a drug, and in the client
 * manager's picker built on its own. They check which patients each client brings, the ClientID
 * and PatientID captions, ClientChosen and ValidPatient, whether Command4 is enabled, and how the
 * client editor opened from the writer leaves the lists. Two clients named Lee are picked by id
 * rather than by text.
 */
#include "WriterTestSupport.h"

#include "ClientPatientPicker.h"
#include "EditClient.h"
#include "TestSqlite.h"

namespace {

using WriterTest::WriterTest;

using ClientPatientPicking = WriterTest;

TEST_F(ClientPatientPicking, TwoClientsOfOneNameEachBringTheirOwnPatients)
{
    open(QStringLiteral("Carprofen"), 5);
    EXPECT_EQ(entries(box("PGClientComboBox")), (QStringList{"Adams", "Lee", "Lee", "Smith"}));
    struct Case {
        qint32 clientId;
        QStringList patients;
        const char *patientId;
    };
    // Client 2, then client 1, then client 2 again: switching back must bring 2's patients again,
    // with the first one current and its id in the caption, such as 12 for Bella.
    const Case cases[] = {{2, {"Bella", "Max"}, "12"}, {1, {"Rex"}, "10"}, {2, {"Bella", "Max"}, "12"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clientId);
        pick(box("PGClientComboBox"), c.clientId);
        EXPECT_EQ(entries(box("PGPatientComboBox")), c.patients);
        EXPECT_EQ(box("PGPatientComboBox")->currentText(), c.patients.first());
        EXPECT_EQ(caption("ClientID"), QString::number(c.clientId));
        EXPECT_EQ(caption("PatientID"), QLatin1String(c.patientId));
        EXPECT_TRUE(writer->ClientChosen());
        EXPECT_TRUE(writer->ValidPatient());
        EXPECT_TRUE(button("Command4")->isEnabled());
    }
    // Picking another patient by text moves the caption to its id, 13 for Max.
    pickText(box("PGPatientComboBox"), QStringLiteral("Max"));
    EXPECT_EQ(caption("PatientID"), QStringLiteral("13"));
}

TEST_F(ClientPatientPicking, AClientWithoutPatientsCannotBePrescribedTo)
{
    open(QStringLiteral("Carprofen"), 5);
    pickText(box("PGClientComboBox"), QStringLiteral("Smith"));
    // Smith first, so a patient id is set; Adams then has no patients, which empties the patient
    // box and turns Command4 off.
    pickText(box("PGClientComboBox"), QStringLiteral("Adams"));
    EXPECT_EQ(entries(box("PGPatientComboBox")), QStringList());
    EXPECT_EQ(box("PGPatientComboBox")->currentText(), QString());
    EXPECT_TRUE(writer->ClientChosen());
    EXPECT_FALSE(writer->ValidPatient());
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_EQ(caption("ClientID"), QStringLiteral("3"));
    EXPECT_EQ(caption("PatientID"), QStringLiteral("11")); // kept; ValidPatient guards it
}

TEST_F(ClientPatientPicking, APatientPickedWhileTheClientBoxIsEmptyCountsForNothing)
{
    open(QStringLiteral("Carprofen"), 5);
    pickText(box("PGClientComboBox"), QStringLiteral("Lee"));
    const QString patientId = caption("PatientID");
    box("PGClientComboBox")->setFocus();
    // Typing that empties the client box, which also clears the patient box.
    type(box("PGClientComboBox"), QStringLiteral("^<"));
    ASSERT_EQ(box("PGClientComboBox")->currentText(), QString());
    EXPECT_EQ(box("PGPatientComboBox")->currentText(), QString());
    // A patient picked while no client is chosen leaves the PatientID caption as it was and keeps
    // Command4 off.
    pickText(box("PGPatientComboBox"), QStringLiteral("Rex"));
    EXPECT_FALSE(writer->ValidPatient());
    EXPECT_EQ(caption("PatientID"), patientId);
    EXPECT_FALSE(button("Command4")->isEnabled());
}

TEST_F(ClientPatientPicking, TheClientEditorOpensForThePickedClientAndLeavesTheListsFresh)
{
    open(QStringLiteral("Carprofen"), 5);
    struct Opening {
        const char *client; // none: add mode
        QString mode;
        const char *clientId;
        const char *name;
        const char *title;
    };
    // With nothing picked the editor opens to add, its ClientID label still reading "ClientID";
    // with Smith picked it opens to edit client 4.
    const Opening openings[] = {
        {nullptr, IEditClient::AddMode, "ClientID", "", "Add Client Record"},
        {"Smith", IEditClient::EditMode, "4", "Smith", "Edit Client Record"},
    };
    for (const Opening &o : openings) {
        SCOPED_TRACE(o.title);
        if (o.client)
            pickText(box("PGClientComboBox"), QLatin1String(o.client));
        QString mode, clientId, name, title;
        QWidget *owner = nullptr;
        bool modal = false;
        // Runs inside the modal editor's event loop: reads its state, inserts a client through a
        // separate connection, then closes it.
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<EditClient *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            mode = editor->Mode();
            clientId = editor->findChild<QLabel *>(QStringLiteral("ClientID"))->text();
            name = editor->clientName();
            title = editor->windowTitle();
            owner = editor->parentWidget();
            modal = editor->isModal();
            // Meanwhile another user adds a client.
            runSqlScript(env.programFile(QStringLiteral("qelclients.mdb")),
                         QStringLiteral("INSERT INTO clients (Client_ID, Name) VALUES (%1, 'Baker %1');")
                             .arg(o.client ? 21 : 20));
            editor->close();
        });
        button("cmdAddClient")->click();
        EXPECT_EQ(mode, o.mode);
        EXPECT_EQ(clientId, QLatin1String(o.clientId));
        EXPECT_EQ(name, QLatin1String(o.name));
        EXPECT_EQ(title, QLatin1String(o.title));
        EXPECT_EQ(owner, writer);
        EXPECT_TRUE(modal);
        EXPECT_FALSE(Forms::isLoaded<EditClient>());
        // Closing the editor empties both boxes and clears the choice, and the client list is read
        // again, so it holds the client inserted while the editor was open.
        EXPECT_EQ(box("PGClientComboBox")->currentText(), QString());
        EXPECT_EQ(box("PGPatientComboBox")->currentText(), QString());
        EXPECT_FALSE(writer->ClientChosen());
        EXPECT_FALSE(writer->ValidPatient());
        EXPECT_TRUE(entries(box("PGClientComboBox")).contains(QStringLiteral("Baker %1").arg(o.client ? 21 : 20)));
    }
}

}

namespace {

// The client manager's picker: its patient list is for reference only, and its Backspace
// always steps back over the last typed character.
TEST_F(WriterTest, TheManagersPickerShowsPatientsForReferenceOnly)
{
    QWidget host;
    TypeAheadKeys keys;
    // A picker with the manager's options, a null third argument and a plain widget as host, whose
    // boxes are then found inside that host.
    auto *picker = new ClientPatientPicker(ClientPatientPicker::managerOptions(), keys, nullptr, &host);
    picker->PopulateCombos();
    QComboBox *clients = host.findChild<QComboBox *>(QStringLiteral("MCClientComboBox"));
    QComboBox *patients = host.findChild<QComboBox *>(QStringLiteral("MCPatientComboBox"));
    ASSERT_TRUE(clients && patients);
    EXPECT_EQ(host.findChild<QLabel *>(QStringLiteral("PatientLbl"))->text(),
              QStringLiteral("Patients (for reference only)"));

    pick(clients, 2);
    EXPECT_EQ(entries(patients), (QStringList{"Bella", "Max"}));
    EXPECT_EQ(host.findChild<QLabel *>(QStringLiteral("ClientID"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(picker->ClientChosen());
    pickText(patients, QStringLiteral("Max"));
    // Picking a patient in the manager's picker never makes a valid patient, so patientId stays
    // empty.
    EXPECT_FALSE(picker->ValidPatient());
    EXPECT_EQ(picker->patientId(), std::nullopt);

    // "smx" then Backspace: the writer's picker would start the selection after "sm".
    clients->lineEdit()->selectAll();
    // After "smx" and Backspace the box completes to Smith with the selection starting at 1, so
    // only the first letter stays unselected, and Smith's patient Tom is listed.
    type(clients, QStringLiteral("smx<"));
    EXPECT_EQ(clients->currentText(), QStringLiteral("Smith"));
    EXPECT_EQ(clients->lineEdit()->selectionStart(), 1);
    EXPECT_EQ(entries(patients), QStringList{"Tom"});
}

}
