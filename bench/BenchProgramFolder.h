#pragma once

#include <QString>
#include <QTemporaryDir>

// What a benchmark of the program's own windows and classes needs before anything else: the
// offscreen platform, its arguments read, and a program folder and a settings folder of its
// own, so the user's settings and the built program folder stay untouched.
class BenchProgramFolder {
public:
    // Before the QApplication is made. False when an argument is unknown or a folder cannot be
    // made; the program then ends with 1.
    bool prepare(int &argc, char **argv);

    QString filePath(const QString &name) const;
    // The deployment settings of the built program folder, copied into this one.
    void copyDeploymentSettings() const;
    // The user's settings key with an empty client database location: the folder's own client
    // database is the one used.
    static void useFolderClientDatabase();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_settings;
};
