#include "SettingsSetup.h"

#include "DxoError.h"
#include "RegistryComponent.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "VariantConvert.h"

#include <functional>

namespace {

// Runs one statement; its failure is dropped.
void runOn(const std::function<void()> &statement)
{
    try {
        statement();
    } catch (const DxoError &) {
    }
}

RegistryKey openPath(const QString &path)
{
    return RegistryComponent::shared().KeyFromPath(path);
}

// The user key's path, created level by level; the key may exist in part already.
void addUserKey()
{
    runOn([] { openPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\")).SubKeys().Add(QStringLiteral("QEL\\DXO")); });
}

// The data of a machine-wide value, or the default when the machine-wide key lacks it.
QVariant sourceOr(const RegistryKey &source, const QString &name, const QString &fallback)
{
    try {
        return source.Values().Item(name).Value();
    } catch (const DxoError &) {
        return fallback;
    }
}

}

void SettingsSetup::PrepareSettingsKey()
{
    // Only a key that is not there makes a first start. A store that cannot be read raises
    // its error from here, before anything is written: defaults over a damaged file would
    // lose the practice's settings.
    if (!KeyExists(QStringLiteral("HKEY_CURRENT_USER"), {QStringLiteral("QEL"), QStringLiteral("DXO")})) {
        if (KeyExists(QStringLiteral("HKEY_LOCAL_MACHINE"),
                      {QStringLiteral("QEL"), QStringLiteral("DXO"), SettingsDefaults::PracticeSettings}))
            CopyMachineSettings();
        else
            CreateDefaultSettings();
    }
    UpkeepSettingsValues();
}

bool SettingsSetup::KeyExists(const QString &hive, const QStringList &levels)
{
    // The SOFTWARE key of a readable hive always opens; its failure is the store's own.
    RegistryKey key = openPath(QStringLiteral("\\") + hive + QStringLiteral("\\SOFTWARE"));
    for (const QString &level : levels) {
        if (!key.SubKeys().Contains(level))
            return false;
        key = key.SubKeys().Item(level);
    }
    return true;
}

void SettingsSetup::CreateDefaultSettings()
{
    addUserKey();
    try {
        const RegistryKey key = Settings::OpenSettingsKey();
        key.setDefaultValue(SettingsDefaults::DefaultValue);
        ValueCollection values = key.Values();
        for (const SettingsDefaults::Entry &entry : SettingsDefaults::userValues())
            values.Add(entry.name, entry.value);
        key.SubKeys().Add(SettingsDefaults::PracticeSettings);
        ValueCollection practice = key.SubKeys().Item(SettingsDefaults::PracticeSettings).Values();
        for (const QString &name : SettingsDefaults::practiceValueNames())
            practice.Add(name, QString());
        m_firstStart = true;
    } catch (const DxoError &) {
    }
}

void SettingsSetup::CopyMachineSettings()
{
    addUserKey();
    try {
        const RegistryKey source = openPath(Settings::MachineSettingsKeyPath());
        const RegistryKey target = Settings::OpenSettingsKey();
        QVariant defaultValue = SettingsDefaults::DefaultValue;
        try {
            defaultValue = source.DefaultValue();
        } catch (const DxoError &) {
        }
        target.setDefaultValue(defaultValue);
        // A value the machine-wide key lacks gets its default, so the user's key is always
        // complete: once it exists, no later start would fill the gap from the machine key.
        ValueCollection values = target.Values();
        for (const SettingsDefaults::Entry &entry : SettingsDefaults::userValues())
            values.Add(entry.name, sourceOr(source, entry.name, entry.value));
        target.SubKeys().Add(SettingsDefaults::PracticeSettings);
        const RegistryKey sourcePractice = source.SubKeys().Item(SettingsDefaults::PracticeSettings);
        ValueCollection practice = target.SubKeys().Item(SettingsDefaults::PracticeSettings).Values();
        for (const QString &name : SettingsDefaults::practiceValueNames())
            practice.Add(name, sourceOr(sourcePractice, name, QString()));
    } catch (const DxoError &) {
    }
}

void SettingsSetup::UpkeepSettingsValues()
{
    using namespace SettingsDefaults;
    const auto values = [] { return Settings::OpenSettingsKey().Values(); };

    for (const QString &name : {Version, Build}) {
        try {
            VariantConvert::toDouble(values().Item(name).Value());
        } catch (const DxoError &) {
            runOn([&] { values().Add(name, 0, RegistryType::Text); });
        }
    }
    try {
        VariantConvert::toText(values().Item(ClientsDBLocation).Value());
    } catch (const DxoError &) {
        runOn([&] { values().Add(ClientsDBLocation, QString()); });
    }
    runOn([&] {
        if (values().Item(Version).ValueType() == RegistryType::Number) {
            values().Remove(Version);
            values().Add(Version, 0, RegistryType::Text);
        }
    });
    runOn([&] { values().Item(Version).setValue(VariantConvert::floatToText(VersionNumber)); });
    runOn([&] { values().Item(Build).setValue(QString::number(BuildNumber)); });

    // A key left incomplete (a start cut short while the key was being made) gets the missing
    // values with their defaults; values that exist are never touched.
    runOn([&] {
        const RegistryKey key = Settings::OpenSettingsKey();
        try {
            key.DefaultValue();
        } catch (const DxoError &) {
            key.setDefaultValue(DefaultValue);
        }
    });
    for (const Entry &entry : userValues()) {
        runOn([&] {
            if (!values().Contains(entry.name))
                values().Add(entry.name, entry.value);
        });
    }
    runOn([&] {
        const RegistryKey key = Settings::OpenSettingsKey();
        if (!key.SubKeys().Contains(PracticeSettings))
            key.SubKeys().Add(PracticeSettings);
        ValueCollection practice = key.SubKeys().Item(PracticeSettings).Values();
        for (const QString &name : practiceValueNames()) {
            if (!practice.Contains(name))
                practice.Add(name, QString());
        }
    });
}
