#pragma once

#include <QString>
#include <QStringList>

// The start-up's settings step: a new user's key is created with the defaults or copied from
// the machine-wide key, and the upkeep brings the key up to date at every start.
//
// A failing statement ends CreateDefaultSettings and CopyMachineSettings (what was written
// stays), and is skipped by the upkeep; the start-up goes on without a word.
class SettingsSetup {
public:
    // Opens the user settings key; when it does not exist (a user's first start) copies the
    // machine-wide key if that has its Practice_Settings subkey, else creates the defaults.
    // Then runs the upkeep, at every start. A settings file that cannot be read or parsed is
    // not a missing key: its error is raised and nothing is written.
    void PrepareSettingsKey();

    void CreateDefaultSettings();
    void CopyMachineSettings();
    void UpkeepSettingsValues();

    // Set by CreateDefaultSettings: the start-up then welcomes the user and asks for the
    // practice information. A copy leaves it clear.
    bool FirstStart() const { return m_firstStart; }

    // Whether the key <hive>\SOFTWARE\<levels> exists; raises the store's error when the hive
    // cannot be read.
    static bool KeyExists(const QString &hive, const QStringList &levels);

private:
    bool m_firstStart = false;
};
