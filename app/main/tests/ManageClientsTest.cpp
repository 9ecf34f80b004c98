/*
 * Drives the client manager as a user would, through timers that fire inside the modal loops its
 * buttons start, and checks what it and the main window show afterwards. The first test picks a
 * client by typing, renames it in the editor and checks the manager's lists, the main window's
 * fifth box, and that neither window stays loaded. The second adds long names to the client
 * database and checks that each box's edit field is wide enough for them.
 */
#include "MainWindowTestSupport.h"

#include "EditClient.h"
#include "frmManageClients.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

using MainTest::MainWindowTest;

using ManageClients = MainWindowTest;

TEST_F(ManageClients, AClientEditedFromTheManagerShowsThereAndInTheMainWindowsSearch)
{
    load();
    QStringList patientsSeen;
    QString clientBoxAfterSave;
    QStringList clientsAfterSave;
    // Queued before the click below: clicking cmdManageClients runs the manager's modal loop and
    // returns only after manager->close(), so this body runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto *manager = qobject_cast<frmManageClients *>(QApplication::activeModalWidget());
        ASSERT_NE(manager, nullptr);
        auto *clients = manager->findChild<QComboBox *>(QStringLiteral("MCClientComboBox"));
        auto *patients = manager->findChild<QComboBox *>(QStringLiteral("MCPatientComboBox"));
        clients->setFocus();
        // Typing "sm" picks Smith, the only client starting so, which fills the patient box with
        // Rex and Tom.
        QTest::keyClicks(clients, QStringLiteral("sm"));
        for (int i = 0; i < patients->count(); ++i)
            patientsSeen << patients->itemText(i);

        // Queued before cmdAddClient's click for the same reason: that click blocks in the
        // editor's modal loop, and this body answers it by renaming Smith to Smithson and saving.
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<EditClient *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Client Record"));
            auto *name = editor->findChild<QLineEdit *>(QStringLiteral("txtName"));
            EXPECT_EQ(name->text(), QStringLiteral("Smith"));
            name->setText(QStringLiteral("Smithson"));
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
        });
        QTest::mouseClick(manager->findChild<QPushButton *>(QStringLiteral("cmdAddClient")), Qt::LeftButton);
        clientBoxAfterSave = clients->currentText();
        for (int i = 0; i < clients->count(); ++i)
            clientsAfterSave << clients->itemText(i);
        manager->close();
    });
    button(QStringLiteral("cmdManageClients"))->click();

    EXPECT_EQ(patientsSeen, (QStringList{"Rex", "Tom"}));
    // After the save the client box shows no text, while its list and the main window's search
    // list both carry the new name.
    EXPECT_EQ(clientBoxAfterSave, QString());
    EXPECT_EQ(clientsAfterSave, (QStringList{"Adams", "Smithson"}));
    EXPECT_EQ(entries(box(5)), (QStringList{"Adams / Bella", "Smithson / Rex", "Smithson / Tom"}));
    // The manager starts from its load at every opening.
    EXPECT_FALSE(Forms::isLoaded<frmManageClients>());
    EXPECT_FALSE(Forms::isLoaded<EditClient>());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ManageClients, TheBoxesGrowToTheLongestClientAndPatientName)
{
    const QString client = QStringLiteral("Worthington-Fairweather Veterinary Holdings");
    const QString patient = QStringLiteral("Sir Reginald Barkington the Third of Kent");
    // Written to the client database before the manager is built, so its first load reads the long
    // names.
    runScript(env.programFile(QStringLiteral("qelclients.mdb")),
              QStringLiteral("INSERT INTO clients (Client_ID, Name) VALUES (3, '%1');"
                             "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name) VALUES (13, 3, '%2');")
                  .arg(client, patient));
    frmManageClients manager;
    manager.show();
    auto *clients = manager.findChild<QComboBox *>(QStringLiteral("MCClientComboBox"));
    auto *patients = manager.findChild<QComboBox *>(QStringLiteral("MCPatientComboBox"));
    clients->setFocus();
    // Typing "wo" selects the long client, so its single patient is the patient box's first entry.
    QTest::keyClicks(clients, QStringLiteral("wo"));
    ASSERT_EQ(clients->currentText(), client);
    ASSERT_EQ(patients->findText(patient), 0);
    // Pending events run before the fields are measured.
    QApplication::processEvents();
    QApplication::processEvents();
    for (QComboBox *box : {clients, patients}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The option is filled as the style fills it for this box, so subControlRect gives the
        // width left for text inside the frame and arrow, which must hold the whole name in the
        // box's font.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box == clients ? client : patient));
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
