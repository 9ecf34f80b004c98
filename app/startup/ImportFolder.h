#pragma once

#include <QString>
#include <QStringList>

// The file choice of the import dialog, without the window: drives, folders and file names.
namespace ImportFolder {

// The roots of the mounted volumes (the dialog's "drives"), sorted, each once.
QStringList drives();
// The volume root that holds `folder`.
QString driveOf(const QString &folder);
// Where the folder list goes when a drive is chosen: the current folder when it lies on that
// drive, else the drive's root.
QString folderForDrive(const QString &drive);

// The folder list as it shows `folder`: every folder from its volume root down to it, in
// that order (the root first, `folder` last).
QStringList pathTo(const QString &folder);
// The names of the folder's own subfolders, sorted, without hidden ones.
QStringList subfoldersOf(const QString &folder);

// The folder with a closing separator ("/" stays "/").
QString withSeparator(const QString &folder);
// The plain files of the folder, by name: no subfolders, no hidden files.
QStringList filesIn(const QString &folder);
// The full path the dialog puts into its text box.
QString chosenPath(const QString &folder, const QString &fileName);

}
