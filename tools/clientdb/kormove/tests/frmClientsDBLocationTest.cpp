// The window's own wiring: its file dialog and the flow behind Load.
#include "KormoveTestFolder.h"
#include "RecordingMessageService.h"
#include "frmClientsDBLocation.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Runs `answer` on the dialog once it is up; should the dialog still be open ten seconds
// later, it is cancelled so that a fault fails the test instead of hanging it.
void whenShown(QFileDialog *dialog, const std::function<void()> &answer)
{
    QTimer::singleShot(0, dialog, answer);
    QTimer::singleShot(10000, dialog, [dialog] {
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog stayed open";
            dialog->reject();
        }
    });
}
}

TEST(frmClientsDBLocation, LoadRunsTheFlowThroughItsFileDialog)
{
    KormoveTestFolder folder;
    RecordingMessageService boxes;
    const QString path = folder.makeClientDatabase(QStringLiteral("practice.mdb"));

    frmClientsDBLocation form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Set Client / Patient Database Location"));
    QFileDialog *dialog = form.findChild<QFileDialog *>(QStringLiteral("Dialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Client/Patient Location"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Microsoft Access Database (*.mdb)")});
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameBox, nullptr);

    // Cancel; then a run where the user types the file's full path and opens it.
    whenShown(dialog, [dialog] { dialog->reject(); });
    EXPECT_EQ(form.Load(), 0);
    whenShown(dialog, [dialog, nameBox, path] {
        nameBox->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its override protected
    });
    EXPECT_EQ(form.Load(), 0);

    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(0).title, QStringLiteral("Note"));
    EXPECT_EQ(boxes.boxes().at(1).title, QStringLiteral("Success!"));
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(path));
    EXPECT_FALSE(form.isVisible());
}
