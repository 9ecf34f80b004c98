/*
 * Checks three information windows (the about box, the references list and the client import
 * dialog) by finding their child widgets by object name. The tests set global version texts, use a
 * throwaway program folder and record every message box. The about test builds the window three
 * times: once with version texts and no logo, once with empty texts and a real picture, and once
 * with a logo file that is not a picture. The import tests show that the run button only asks and
 * reports, leaving the chosen file's bytes and time unchanged, and that the folder tree and file
 * list follow the current folder.
 */
#include "AppGlobals.h"
#include "ImportFolder.h"
#include "RecordingMessageService.h"
#include "ReferenceList.h"
#include "ScopedTestEnvironment.h"
#include "frmAbout.h"
#include "frmImport.h"
#include "frmReferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A missing label records a non-fatal failure that names it and yields an empty string, so the
// comparison that follows also fails rather than the test stopping.
QString labelText(QWidget &window, const char *name)
{
    auto *label = window.findChild<QLabel *>(QLatin1String(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// Scoped setter for the two global database texts. The constructor writes both and the destructor
// clears both, so the second about block runs with empty texts. That is what its "DB: " and
// bare-notice expectations rely on.
class VersionTexts {
public:
    VersionTexts(const QString &build, const QString &copyright)
    {
        AppGlobals::DrugDBBuild = build;
        AppGlobals::DrugDBCopyright = copyright;
    }
    ~VersionTexts()
    {
        AppGlobals::DrugDBBuild.clear();
        AppGlobals::DrugDBCopyright.clear();
    }
};

// Opens with WriteOnly, so an existing file is replaced. The QFile closes when it leaves scope, so
// the bytes are on disk before the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

}

TEST(About, ShowsTheProgramVersionAndTheDrugDatabasesBuild)
{
    // The environment gives the throwaway program folder where the about window looks for
    // logo.jpg. The recorder collects any box, and the test ends by requiring that none appeared.
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    {
        VersionTexts texts(QStringLiteral("1042"), QStringLiteral("Copyright 2010 QEL"));
        frmAbout about;
        // Before showing, the title is still the form's placeholder. The final caption and the
        // labels are filled when the window is shown, not when it is constructed.
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About MyApp"));
        about.show();
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About DXO"));
        EXPECT_EQ(labelText(about, "lblVersion"), QStringLiteral("Version 2.9.5"));
        EXPECT_EQ(labelText(about, "lblBuild"), QStringLiteral("DB: 1042"));
        EXPECT_EQ(labelText(about, "lblCopyright"), AppGlobals::CopyrightNotice + QStringLiteral("Copyright 2010 QEL"));
        EXPECT_TRUE(about.findChild<QLabel *>(QStringLiteral("DynLogo"))->pixmap().isNull()); // no logo.jpg
        // The OK button hides the window rather than leaving it up.
        about.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        EXPECT_FALSE(about.isVisible());
    }
    {
        // Empty version texts; a logo in the program folder.
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // Saved as JPEG under the exact name the window loads; a solid 120x40 picture is enough to
        // give a non-null pixmap.
        ASSERT_TRUE(logo.save(QDir(env.programDir()).filePath(QStringLiteral("logo.jpg")), "JPG"));
        frmAbout about;
        about.show();
        EXPECT_EQ(labelText(about, "lblBuild"), QStringLiteral("DB: "));
        EXPECT_EQ(labelText(about, "lblCopyright"), AppGlobals::CopyrightNotice);
        EXPECT_FALSE(about.findChild<QLabel *>(QStringLiteral("DynLogo"))->pixmap().isNull());
    }
    {
        // A logo file that is not a picture leaves the logo empty and the rest filled.
        writeFile(QDir(env.programDir()).filePath(QStringLiteral("logo.jpg")), "not a picture");
        // logo.jpg now holds plain text that cannot be decoded. The pixmap stays null, yet the
        // version label is still filled, so a bad logo does not stop the rest of the load.
        frmAbout about;
        about.show();
        EXPECT_TRUE(about.findChild<QLabel *>(QStringLiteral("DynLogo"))->pixmap().isNull());
        EXPECT_EQ(labelText(about, "lblVersion"), QStringLiteral("Version 2.9.5"));
    }
    // Across all three showings, including the undecodable logo, no message box appeared.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST(References, ListsTheFiveReferencesInOrder)
{
    frmReferences references;
    references.show();
    EXPECT_EQ(references.windowTitle(), QStringLiteral("DXO References"));
    EXPECT_EQ(labelText(references, "lblHeader"),
              QStringLiteral("The following references were used to confirm the accuracy and completeness of the "
                             "data included in this product."));
    // Every entry, the last one included, ends with a blank line ("\n\n"). The second entry
    // carries its editions on a line of its own.
    EXPECT_EQ(labelText(references, "lblReferences"),
              QStringLiteral("Compendium of Veterinary Products\n\n"
                             "Handbook of Veterinary Drugs\nFirst, Second and Third Editions\n\n"
                             "Veterinary Drug Handbook Editions 1-6\n\n"
                             "AAHA Formulary - Small Animal and Exotics Version\n\n"
                             "Physician's Desk Reference 2000 - 2010 Editions\n\n"));

    // The content owner's details, when supplied, take their places in the lines.
    ReferenceList list;
    // Each field that is set is spliced into its entry in fixed wording: " - Online version at"
    // after the first title, "by ... et al." in the second and "by ..." in the third. The last two
    // entries read as in the window's text.
    list.compendiumAddress = QStringLiteral("<address>");
    list.handbookFirstAuthor = QStringLiteral("<first author>");
    list.drugHandbookAuthor = QStringLiteral("<author>");
    EXPECT_EQ(list.text(),
              QStringLiteral("Compendium of Veterinary Products - Online version at <address>\n\n"
                             "Handbook of Veterinary Drugs by <first author> et al.\nFirst, Second and Third Editions\n\n"
                             "Veterinary Drug Handbook by <author> Editions 1-6\n\n"
                             "AAHA Formulary - Small Animal and Exotics Version\n\n"
                             "Physician's Desk Reference 2000 - 2010 Editions\n\n"));
}

TEST(Import, RunImportAsksThenSaysNoModuleAndTouchesNoFile)
{
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    // The file is written and its modification time taken before the dialog exists, so any write
    // by the import shows up in the final two checks.
    const QString path = QDir(env.programDir()).filePath(QStringLiteral("clients.csv"));
    writeFile(path, "id,name\n1,Rex\n");
    const QDateTime modified = QFileInfo(path).lastModified();

    frmImport import;
    EXPECT_EQ(import.windowTitle(), QStringLiteral("Client / Patient Import"));
    auto *run = import.findChild<QPushButton *>(QStringLiteral("cmdRunImport"));
    // With the path box empty, clicking run shows exactly one box asking for a file, with style 48
    // and the program's caption as title.
    run->click();
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("You must first select a file"));
    EXPECT_EQ(messages.boxes()[0].style, 48);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));

    // The confirmation prompt puts the full path on its own line between the two fixed sentences.
    const QString question = QStringLiteral("Are you sure you want to import the file\n") + path
        + QStringLiteral("\nClicking OK will begin the import.");
    const QString noModule = QStringLiteral("No Import modules found supporting this file type.\n"
                                            "Please contact DXO Support for information on available import modules.");
    import.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path); // typed by hand
    // Each round clears the recorder first, so the sizes counted below belong to that click alone.
    // answerNext sets the reply the recorder gives to the next box.
    messages.clear();
    messages.answerNext(MsgResult::Cancel);
    // Cancel ends the run after the question: one box, with style 1.
    run->click();
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, question);
    EXPECT_EQ(messages.boxes()[0].style, 1);

    messages.clear();
    messages.answerNext(MsgResult::OK);
    // OK goes on to a second box saying no module supports the file, with style 0, so the question
    // and the notice make two boxes.
    run->click();
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes()[0].prompt, question);
    EXPECT_EQ(messages.boxes()[1].prompt, noModule);
    EXPECT_EQ(messages.boxes()[1].style, 0);
    EXPECT_EQ(messages.boxes()[1].title, QStringLiteral("DXO"));

    // Content and modification time match what was written, so neither the cancelled nor the
    // confirmed run touched the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("id,name\n1,Rex\n"));
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST(Import, FolderListsPlainFilesAndDoubleClickFillsThePath)
{
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    const QDir folder(env.programDir());
    writeFile(folder.filePath(QStringLiteral("b.txt")), "b");
    writeFile(folder.filePath(QStringLiteral("a.txt")), "a");
    writeFile(folder.filePath(QStringLiteral(".hidden")), "h");
    folder.mkdir(QStringLiteral("sub"));

    frmImport import;
    auto *files = import.findChild<QListWidget *>(QStringLiteral("List1"));
    // The list fills only when the folder is set, not at construction.
    EXPECT_EQ(files->count(), 0); // fills only when the folder changes
    import.setDirPath(folder.path());
    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    // Only plain files are listed, sorted by name whatever their creation order. The hidden dot
    // file and the subfolder are left out.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));

    import.List1_DblClick(files->item(0));
    // A double-click joins the folder and the item with "/" and puts the result in the path box.
    EXPECT_EQ(import.findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), folder.path() + QStringLiteral("/a.txt"));

    // A root already ends in its separator and gets no second one.
    EXPECT_EQ(ImportFolder::chosenPath(QStringLiteral("/"), QStringLiteral("a.txt")), QStringLiteral("/a.txt"));
    // A folder that already ends in "/" gets no second separator, the same as the root case.
    EXPECT_EQ(ImportFolder::chosenPath(QStringLiteral("/data/"), QStringLiteral("a.txt")), QStringLiteral("/data/a.txt"));
    // drives() must include the drive that holds the test folder, as found by driveOf.
    EXPECT_TRUE(ImportFolder::drives().contains(ImportFolder::driveOf(folder.path())));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST(Import, OpensOnTheCurrentFolderWithTheWayToItOpenAndItsSubfoldersBelow)
{
    ScopedTestEnvironment env;
    // Two subfolders are created in one order; the checks below expect them listed in name order.
    const QDir nested(QDir(env.programDir()).filePath(QStringLiteral("practice/exports")));
    ASSERT_TRUE(QDir().mkpath(nested.filePath(QStringLiteral("2026"))));
    ASSERT_TRUE(QDir().mkpath(nested.filePath(QStringLiteral("2025"))));
    const QString previous = QDir::currentPath();
    // The current directory is switched only while the dialog is built, because the dialog opens
    // on it. It is restored straight away so later tests are not affected.
    ASSERT_TRUE(QDir::setCurrent(nested.path()));
    frmImport import;
    QDir::setCurrent(previous);

    // The comparison uses the canonical path, since dirPath is expected to equal the resolved
    // folder rather than the path as written.
    const QString folder = nested.canonicalPath();
    EXPECT_EQ(import.dirPath(), folder);
    auto *folders = import.findChild<QTreeWidget *>(QStringLiteral("Dir1"));
    ASSERT_NE(folders, nullptr);
    QTreeWidgetItem *current = folders->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), QStringLiteral("exports"));
    ASSERT_EQ(current->childCount(), 2);
    EXPECT_EQ(current->child(0)->text(0), QStringLiteral("2025"));
    EXPECT_EQ(current->child(1)->text(0), QStringLiteral("2026"));
    QStringList way;
    // Walks from the current item up to the top. Every item on the way must be expanded, and their
    // UserRole full paths are gathered top-first.
    for (QTreeWidgetItem *item = current; item; item = item->parent()) {
        EXPECT_TRUE(item->isExpanded()) << item->text(0).toStdString();
        way.prepend(item->data(0, Qt::UserRole).toString());
    }
    // The gathered paths must equal pathTo, ending at the folder and starting at its drive root.
    EXPECT_EQ(way, ImportFolder::pathTo(folder));
    EXPECT_EQ(way.last(), folder);
    EXPECT_EQ(way.first(), QDir(ImportFolder::driveOf(folder)).absolutePath());
    EXPECT_EQ(import.findChild<QListWidget *>(QStringLiteral("List1"))->count(), 0);

    // Choosing a subfolder goes down into it and lists its files.
    QFile file(nested.filePath(QStringLiteral("2026/clients.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Emitting itemClicked directly stands in for a mouse click. The dialog moves down into the
    // subfolder, selects it and lists its one file.
    folders->itemClicked(current->child(1), 0);
    EXPECT_EQ(import.dirPath(), folder + QStringLiteral("/2026"));
    EXPECT_EQ(folders->currentItem()->text(0), QStringLiteral("2026"));
    EXPECT_EQ(import.findChild<QListWidget *>(QStringLiteral("List1"))->item(0)->text(), QStringLiteral("clients.csv"));
}
