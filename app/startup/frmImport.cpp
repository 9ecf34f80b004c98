/*
 * Lets the user pick a file through a drive box, a folder tree and a file list, or type a path,
 * and then confirm the import. m_dirPath is the shared state: the drive box and the folder tree
 * change it through setDirPath, which redraws the tree and refills the file list. A double-click
 * on a file copies its path into the text box that cmdRunImport_Click reads. Drive, folder and
 * file lookups come from ImportFolder.
 */
#include "frmImport.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "ErrorBoundary.h"
#include "ImportFolder.h"
#include "MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Each tree item stores its full folder path under this role, while its text shows only the folder
// name.
constexpr int FolderRole = Qt::UserRole;
}

frmImport::frmImport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Client / Patient Import"));
    setModal(true);

    auto *label = new QLabel(QStringLiteral("Select File to Import:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("Text1"));

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->addItems(ImportFolder::drives());

    m_folders = new QTreeWidget(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setHeaderHidden(true);
    m_folders->setColumnCount(1);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("List1"));
    auto *run = new QPushButton(QStringLiteral("Run Import"), this);
    run->setObjectName(QStringLiteral("cmdRunImport"));

    auto *lists = new QGridLayout;
    lists->addWidget(m_drives, 0, 0);
    lists->addWidget(m_folders, 1, 0);
    lists->addWidget(m_files, 0, 1, 2, 1);
    lists->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_path);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(560, 380)));

    // The dialog opens on the current drive and folder, with the file list still empty.
    m_dirPath = QDir::currentPath();
    {
        // The initial drive is chosen without emitting currentTextChanged.
        const QSignalBlocker blocker(m_drives);
        m_drives->setCurrentText(ImportFolder::driveOf(m_dirPath));
    }
    // showFolder rather than setDirPath: m_dirPath already holds this folder, so setDirPath would
    // return early, and the file list stays empty until the user picks a folder.
    showFolder(m_dirPath);

    connectGuarded(m_drives, &QComboBox::currentTextChanged, this, [this](const QString &) { Drive1_Change(); });
    const auto choose = [this](QTreeWidgetItem *item) {
        if (item)
            setDirPath(item->data(0, FolderRole).toString());
    };
    // Both activation and a single click navigate; the shared lambda ignores a null item.
    connectGuarded(m_folders, &QTreeWidget::itemActivated, this, [choose](QTreeWidgetItem *item, int) { choose(item); });
    connectGuarded(m_folders, &QTreeWidget::itemClicked, this, [choose](QTreeWidgetItem *item, int) { choose(item); });
    connectGuarded(m_files, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem *item) { List1_DblClick(item); });
    connectGuarded(run, &QPushButton::clicked, this, [this](bool) { cmdRunImport_Click(); });
}

void frmImport::setDirPath(const QString &folder)
{
    // Choosing the folder already shown does nothing, so the file list is not refilled.
    if (folder.isEmpty() || folder == m_dirPath)
        return;
    m_dirPath = folder;
    showFolder(folder);
    Dir1_Change();
}

void frmImport::showFolder(const QString &folder)
{
    // The tree is rebuilt with its signals blocked, so clearing and re-selecting items emits
    // nothing.
    const QSignalBlocker blocker(m_folders);
    m_folders->clear();
    QTreeWidgetItem *parent = nullptr;
    for (const QString &step : ImportFolder::pathTo(folder)) {
        const QString name = QFileInfo(step).fileName();
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_folders);
        // A root such as "/" has an empty file name, so its full path is shown instead.
        item->setText(0, name.isEmpty() ? step : name);
        item->setData(0, FolderRole, step);
        item->setExpanded(true);
        parent = item;
    }
    for (const QString &name : ImportFolder::subfoldersOf(folder)) {
        // Subfolders hang under the last item of the path, which is the folder itself.
        auto *item = new QTreeWidgetItem(parent);
        item->setText(0, name);
        item->setData(0, FolderRole, QDir(folder).absoluteFilePath(name));
    }
    m_folders->setCurrentItem(parent);
    m_folders->scrollToItem(parent, QAbstractItemView::PositionAtTop);
}

void frmImport::Drive1_Change()
{
    setDirPath(ImportFolder::folderForDrive(m_drives->currentText()));
}

void frmImport::Dir1_Change()
{
    m_files->clear();
    // The list is rebuilt from scratch for m_dirPath each time.
    m_files->addItems(ImportFolder::filesIn(m_dirPath));
}

void frmImport::List1_DblClick(QListWidgetItem *item)
{
    if (item)
        m_path->setText(ImportFolder::chosenPath(m_dirPath, item->text()));
}

void frmImport::cmdRunImport_Click()
{
    const QString path = m_path->text();
    if (path.isEmpty()) {
        // An empty path stops here; a typed path is used as written, with no check that the file
        // exists.
        MsgBox(QStringLiteral("You must first select a file"), MsgStyle::Exclamation, AppGlobals::ProgramTitle, this);
        return;
    }
    const int answer = MsgBox(QStringLiteral("Are you sure you want to import the file\n") + path
                                  + QStringLiteral("\nClicking OK will begin the import."),
                              MsgStyle::OKCancel, AppGlobals::ProgramTitle, this);
    // On OK the user is told that no import module supports the file; on Cancel nothing more
    // happens.
    if (answer == MsgResult::OK)
        MsgBox(QStringLiteral("No Import modules found supporting this file type.\nPlease contact DXO Support for "
                              "information on available import modules."),
               MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
}
