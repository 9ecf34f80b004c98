/*
 * Helpers for picking a folder and file across mounted volumes with QStorageInfo and QDir. They
 * list the roots of the ready volumes, map a folder to its volume root and build the chain of
 * folders from that root down to a folder. They also list subfolders and files by name and join a
 * folder with a file name.
 */
#include "ImportFolder.h"

#include <QDir>
#include <QStorageInfo>

namespace ImportFolder {

QStringList drives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    // Sorting first lets removeDuplicates drop a root reported by more than one volume, leaving an
    // ordered list.
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

QString driveOf(const QString &folder)
{
    return QStorageInfo(folder).rootPath();
}

QString folderForDrive(const QString &drive)
{
    const QString current = QDir::currentPath();
    // Opens the current folder when it lies on the chosen drive, and otherwise the drive's root.
    return driveOf(current) == drive ? current : drive;
}

QStringList pathTo(const QString &folder)
{
    const QString root = QDir(driveOf(folder)).absolutePath();
    QStringList chain;
    QDir dir(folder);
    for (;;) {
        // Prepending keeps the chain ordered from the root down. For example, "C:/a/b" gives
        // "C:/", "C:/a", "C:/a/b"; the loop also ends when cdUp fails.
        chain.prepend(dir.absolutePath());
        if (dir.absolutePath() == root || !dir.cdUp())
            break;
    }
    return chain;
}

QStringList subfoldersOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString withSeparator(const QString &folder)
{
    // A root such as "C:/" already ends with "/" and is left as it is, so no doubled separator
    // appears.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString chosenPath(const QString &folder, const QString &fileName)
{
    return withSeparator(folder) + fileName;
}

}
