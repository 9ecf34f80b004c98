#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;

// "Client / Patient Import": the user picks a file (or types its path) and runs the import.
// No import module exists yet, so running it only says so; no file is read or changed.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(QWidget *parent = nullptr);

    // The folder list's folder; setting it refills the file list.
    QString dirPath() const { return m_dirPath; }
    void setDirPath(const QString &folder);

    void Drive1_Change();
    void Dir1_Change();
    void List1_DblClick(QListWidgetItem *item);
    void cmdRunImport_Click();

private:
    // The folder list shows the way from the volume root down to the folder, opened, and the
    // folder's own subfolders below it, with the folder chosen and in view.
    void showFolder(const QString &folder);

    QString m_dirPath;
    QLineEdit *m_path;
    QComboBox *m_drives;
    QTreeWidget *m_folders;
    QListWidget *m_files;
};
