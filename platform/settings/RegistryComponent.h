#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class SettingsHive;

// The settings store: registry-like keys and typed values, one file per hive
// (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE) in the settings folder.
//
// - Paths read "\HKEY_CURRENT_USER\SOFTWARE\QEL\DXO". Key and value names ignore case and
//   keep the spelling they were created with. A hive and its SOFTWARE key always exist.
// - Reading never creates anything; a missing key or value is an error (SettingsError).
// - Nothing is cached: every read opens the hive file again, every change is written at
//   once (under a file lock, to a new file that then replaces the old), so two processes
//   see each other's writes and never lose them.
// - A file that cannot be read or parsed, or whose tree is not of the store's shape anywhere
//   (see HiveShape), is an error naming the file, for every read and write, and is never
//   overwritten.
// - Changes wait for the file lock of the hive in short steps up to 10 s; a lock left by a
//   killed writer is taken over at once (see SettingsFileLock). A folder or file that cannot be
//   written is reported as such.
//
// The objects below are light handles naming a key or value; they may be copied freely, and
// changing the store through a const handle is fine: the handle itself never changes.

namespace RegistryType {
constexpr int Text = 1;   // REG_SZ
constexpr int Number = 4; // 32-bit number
}

class RegistryValue {
public:
    RegistryValue(std::shared_ptr<SettingsHive> hive, QStringList keyPath, QString name);

    QString Name() const { return m_name; }
    // The data: a QString for text values, a qint32 for number values.
    QVariant Value() const;
    // Writes the data with the value's existing type (a number value converts to 32-bit).
    void setValue(const QVariant &value) const;
    int ValueType() const;

private:
    std::shared_ptr<SettingsHive> m_hive;
    QStringList m_keyPath;
    QString m_name;
};

class ValueCollection {
public:
    ValueCollection(std::shared_ptr<SettingsHive> hive, QStringList keyPath);

    RegistryValue Item(const QString &name) const;
    // Creates the value, or replaces it (data and type) when a value of that name exists.
    // Without a type the value is stored as text; a single-precision number is written in
    // its shortest form in the C locale ("2.6"). Type 4 stores a 32-bit number; any other
    // type is an error.
    void Add(const QString &name, const QVariant &value, std::optional<int> type = std::nullopt) const;
    // Deletes the value; an error when it does not exist.
    void Remove(const QString &name) const;
    bool Contains(const QString &name) const;
    QStringList Names() const;
    int Count() const { return Names().size(); }

private:
    std::shared_ptr<SettingsHive> m_hive;
    QStringList m_keyPath;
};

class RegistryKey;

class KeyCollection {
public:
    KeyCollection(std::shared_ptr<SettingsHive> hive, QStringList keyPath);

    // The direct subkey; an error when it does not exist.
    RegistryKey Item(const QString &name) const;
    // Creates the subkey; "QEL\DXO" creates every level. Existing levels are kept.
    void Add(const QString &name) const;
    bool Contains(const QString &name) const;
    QStringList Names() const;
    int Count() const { return Names().size(); }

private:
    std::shared_ptr<SettingsHive> m_hive;
    QStringList m_keyPath;
};

class RegistryKey {
public:
    RegistryKey(std::shared_ptr<SettingsHive> hive, QStringList keyPath);

    ValueCollection Values() const;
    KeyCollection SubKeys() const;
    // The key's unnamed value; reading it when never written is an error like any missing value.
    QVariant DefaultValue() const;
    void setDefaultValue(const QVariant &value) const;
    QString Path() const;

private:
    std::shared_ptr<SettingsHive> m_hive;
    QStringList m_keyPath;
};

class RegistryComponent {
public:
    // The existing key at `path`; an error when it does not exist. Creates nothing.
    RegistryKey KeyFromPath(const QString &path) const;

    // The one root object of a deliverable, created at first use.
    static RegistryComponent &shared();

    // Where the hives live: DXO_SETTINGS_DIR for both when set; otherwise the user's
    // configuration folder for HKEY_CURRENT_USER and the program folder for HKEY_LOCAL_MACHINE.
    static QString hiveFilePath(const QString &hiveName);
};
