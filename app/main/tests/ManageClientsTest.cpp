#include "MainWindowTestSupport.h"

#include "EditClient.h"
#include "frmManageClients.h"

#include <QLineEdit>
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
    QTimer::singleShot(0, [&] {
        auto *manager = qobject_cast<frmManageClients *>(QApplication::activeModalWidget());
        ASSERT_NE(manager, nullptr);
        auto *clients = manager->findChild<QComboBox *>(QStringLiteral("MCClientComboBox"));
        auto *patients = manager->findChild<QComboBox *>(QStringLiteral("MCPatientComboBox"));
        clients->setFocus();
        QTest::keyClicks(clients, QStringLiteral("sm"));
        for (int i = 0; i < patients->count(); ++i)
            patientsSeen << patients->itemText(i);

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
    EXPECT_EQ(clientBoxAfterSave, QString());
    EXPECT_EQ(clientsAfterSave, (QStringList{"Adams", "Smithson"}));
    EXPECT_EQ(entries(box(5)), (QStringList{"Adams / Bella", "Smithson / Rex", "Smithson / Tom"}));
    // The manager starts from its load at every opening.
    EXPECT_FALSE(Forms::isLoaded<frmManageClients>());
    EXPECT_FALSE(Forms::isLoaded<EditClient>());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
