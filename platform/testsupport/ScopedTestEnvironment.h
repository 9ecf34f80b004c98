#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points DXO_HOME and DXO_SETTINGS_DIR at fresh temporary folders for the life of the
// object and restores the previous values afterwards.
class ScopedTestEnvironment {
public:
    ScopedTestEnvironment();
    ~ScopedTestEnvironment();
    ScopedTestEnvironment(const ScopedTestEnvironment &) = delete;
    ScopedTestEnvironment &operator=(const ScopedTestEnvironment &) = delete;

    QString programDir() const;
    QString settingsDir() const;
    // Copies a file of the built program folder (a template, a database) into this one.
    void copyFromBuiltProgram(const QString &fileName) const;

    // The source tree and the built program folder, as CMake hands them to every test.
    static QString sourceDir();
    static QString builtProgramDir();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_settings;
    QByteArray m_oldHome;
    QByteArray m_oldSettings;
    bool m_hadHome;
    bool m_hadSettings;
};
