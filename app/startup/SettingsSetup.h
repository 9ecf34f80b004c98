#pragma once

// The start-up's settings step: a new user's key is created with the defaults or copied from
// the machine-wide key, and the upkeep brings the key up to date at every start.
//
// None of these throws. A failing statement ends CreateDefaultSettings and CopyMachineSettings
// (what was written stays), and is skipped by the upkeep; the start-up goes on without a word.
class SettingsSetup {
public:
    // Opens the user settings key; when it does not exist (a user's first start) copies the
    // machine-wide key if that has its Practice_Settings subkey, else creates the defaults.
    // Then runs the upkeep, at every start.
    void PrepareSettingsKey();

    void CreateDefaultSettings();
    void CopyMachineSettings();
    void UpkeepSettingsValues();

    // Set by CreateDefaultSettings: the start-up then welcomes the user and asks for the
    // practice information. A copy leaves it clear.
    bool FirstStart() const { return m_firstStart; }

private:
    bool m_firstStart = false;
};
