/*
 * Provides registry-style keys and values over JSON hive files held by SettingsHive. KeyFromPath
 * picks the hive from a path's first level and returns a RegistryKey. A key hands out a
 * ValueCollection and a KeyCollection for the same shared hive and path, and a RegistryValue names
 * one value under that key. Every read goes through readKey, and every write goes through
 * changeKey with a callback that edits that key's JSON node. Names are matched through
 * SettingsHive::storedName, so an existing stored spelling is reused.
 */
#include "RegistryComponent.h"

#include "DxoError.h"
#include "ProgramFolder.h"
#include "SettingsHive.h"
#include "VariantConvert.h"

#include <QDir>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");

QStringList splitPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Long and short hive names are accepted in any case and mapped to the long form; any other name
// gives an empty text, which KeyFromPath reports as naming no hive.
QString canonicalHive(const QString &name)
{
    if (name.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("HKCU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("HKEY_CURRENT_USER");
    if (name.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("HKLM"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    return {};
}

// The stored form of a value: 32-bit numbers for type 4, text for everything else.
QJsonObject storedValue(const QVariant &value, int type)
{
    QJsonObject stored;
    stored.insert(kType, type);
    if (type == RegistryType::Number)
        stored.insert(kData, VariantConvert::toInt32(value));
    else
        stored.insert(kData, VariantConvert::toTextOrEmpty(value));
    return stored;
}

QJsonObject valueObject(const SettingsHive &hive, const QStringList &keyPath, const QString &name)
{
    // The lookup goes through storedName, so the caller's spelling of the name need not match the
    // stored one; some callers use this only to check that the value exists.
    const QJsonObject values = hive.readKey(keyPath).value(kValues).toObject();
    const std::optional<QString> stored = SettingsHive::storedName(values, name);
    if (!stored)
        hive.fail(QStringLiteral("The settings value \"%1\" does not exist under %2.")
                      .arg(name, hive.displayPath(keyPath)));
    return values.value(*stored).toObject();
}

QVariant dataOf(const QJsonObject &stored)
{
    if (stored.value(kType).toInt() == RegistryType::Number)
        return QVariant(static_cast<qint32>(stored.value(kData).toInteger()));
    return QVariant(stored.value(kData).toString());
}

void putValue(SettingsHive &hive, const QStringList &keyPath, const QString &name, const QVariant &value,
              std::optional<int> type)
{
    hive.changeKey(keyPath, [&](QJsonObject &node) {
        QJsonObject values = node.value(kValues).toObject();
        const std::optional<QString> existing = SettingsHive::storedName(values, name);
        // The type is chosen in this order: an explicit type, then the type the value already has,
        // then Text. An existing value whose type member is missing counts as Text.
        int storedType = RegistryType::Text;
        if (type)
            storedType = *type;
        else if (existing) // a plain write keeps the value's type
            storedType = values.value(*existing).toObject().value(kType).toInt(RegistryType::Text);
        // Writing under the stored spelling replaces the value instead of adding a second name
        // differing only in case, which HiveShape::fault would report as two values of one name.
        values.insert(existing.value_or(name), storedValue(value, storedType));
        node.insert(kValues, values);
    });
}
}

// ---- RegistryValue

RegistryValue::RegistryValue(std::shared_ptr<SettingsHive> hive, QStringList keyPath, QString name)
    : m_hive(std::move(hive)), m_keyPath(std::move(keyPath)), m_name(std::move(name))
{
}

QVariant RegistryValue::Value() const
{
    return dataOf(valueObject(*m_hive, m_keyPath, m_name));
}

void RegistryValue::setValue(const QVariant &value) const
{
    valueObject(*m_hive, m_keyPath, m_name); // a value deleted meanwhile is an error, not recreated
    putValue(*m_hive, m_keyPath, m_name, value, std::nullopt);
}

int RegistryValue::ValueType() const
{
    return valueObject(*m_hive, m_keyPath, m_name).value(kType).toInt(RegistryType::Text);
}

// ---- ValueCollection

ValueCollection::ValueCollection(std::shared_ptr<SettingsHive> hive, QStringList keyPath)
    : m_hive(std::move(hive)), m_keyPath(std::move(keyPath))
{
}

RegistryValue ValueCollection::Item(const QString &name) const
{
    // Existence is checked once here; the returned value keeps only hive, path and name, so each
    // later read looks the value up again.
    valueObject(*m_hive, m_keyPath, name);
    return RegistryValue(m_hive, m_keyPath, name);
}

void ValueCollection::Add(const QString &name, const QVariant &value, std::optional<int> type) const
{
    // The store keeps only these two types; a file holding another would read as damaged.
    const int storedType = type.value_or(RegistryType::Text);
    if (storedType != RegistryType::Text && storedType != RegistryType::Number)
        m_hive->fail(QStringLiteral("The settings value type %1 is not supported.").arg(storedType));
    // Passing the type explicitly lets Add change the type of an existing value, where setValue
    // keeps the type it finds.
    putValue(*m_hive, m_keyPath, name, value, storedType);
}

void ValueCollection::Remove(const QString &name) const
{
    m_hive->changeKey(m_keyPath, [&](QJsonObject &node) {
        QJsonObject values = node.value(kValues).toObject();
        const std::optional<QString> stored = SettingsHive::storedName(values, name);
        if (!stored)
            m_hive->fail(QStringLiteral("The settings value \"%1\" does not exist under %2.")
                             .arg(name, m_hive->displayPath(m_keyPath)));
        values.remove(*stored);
        node.insert(kValues, values);
    });
}

bool ValueCollection::Contains(const QString &name) const
{
    const QJsonObject values = m_hive->readKey(m_keyPath).value(kValues).toObject();
    return SettingsHive::storedName(values, name).has_value();
}

QStringList ValueCollection::Names() const
{
    QStringList names = m_hive->readKey(m_keyPath).value(kValues).toObject().keys();
    names.removeAll(QString()); // the key's default value has no name
    return names;
}

// ---- KeyCollection

KeyCollection::KeyCollection(std::shared_ptr<SettingsHive> hive, QStringList keyPath)
    : m_hive(std::move(hive)), m_keyPath(std::move(keyPath))
{
}

RegistryKey KeyCollection::Item(const QString &name) const
{
    // The name may span several levels, e.g. "A\B"; unlike ValueCollection::Item, nothing here
    // checks that the key exists.
    QStringList path = m_keyPath;
    path.append(splitPath(name));
    return RegistryKey(m_hive, m_hive->storedPath(path));
}

void KeyCollection::Add(const QString &name) const
{
    const QStringList levels = splitPath(name);
    if (levels.isEmpty())
        m_hive->fail(QStringLiteral("A settings key needs a name."));
    m_hive->changeKey(m_keyPath, [&](QJsonObject &node) {
        // Each level takes a copy of its child object, fills it in deeper levels first and only
        // then writes it back into the parent, since QJsonObject holds copies. Existing subkeys
        // and values along the path are read in first and so are kept. Adding "a\b" where "A"
        // exists stores b under "A".
        std::function<void(QJsonObject &, int)> addLevel = [&](QJsonObject &parent, int depth) {
            if (depth == levels.size())
                return;
            QJsonObject children = parent.value(kKeys).toObject();
            const QString stored = SettingsHive::storedName(children, levels.at(depth)).value_or(levels.at(depth));
            QJsonObject child = children.value(stored).toObject();
            addLevel(child, depth + 1);
            children.insert(stored, child);
            parent.insert(kKeys, children);
        };
        addLevel(node, 0);
    });
}

bool KeyCollection::Contains(const QString &name) const
{
    QStringList path = m_keyPath;
    path.append(splitPath(name));
    return m_hive->keyExists(path);
}

QStringList KeyCollection::Names() const
{
    return m_hive->readKey(m_keyPath).value(kKeys).toObject().keys();
}

// ---- RegistryKey

RegistryKey::RegistryKey(std::shared_ptr<SettingsHive> hive, QStringList keyPath)
    : m_hive(std::move(hive)), m_keyPath(std::move(keyPath))
{
}

ValueCollection RegistryKey::Values() const { return ValueCollection(m_hive, m_keyPath); }
KeyCollection RegistryKey::SubKeys() const { return KeyCollection(m_hive, m_keyPath); }

QVariant RegistryKey::DefaultValue() const
{
    // The default value is the value with an empty name.
    return dataOf(valueObject(*m_hive, m_keyPath, QString()));
}

void RegistryKey::setDefaultValue(const QVariant &value) const
{
    // Unlike setValue, there is no existence check, so this creates the default value when it is
    // missing.
    putValue(*m_hive, m_keyPath, QString(), value, std::nullopt);
}

QString RegistryKey::Path() const { return m_hive->displayPath(m_keyPath); }

// ---- RegistryComponent

RegistryKey RegistryComponent::KeyFromPath(const QString &path) const
{
    // E.g. \HKCU\SOFTWARE\QEL gives HKEY_CURRENT_USER and the levels SOFTWARE and QEL; an empty
    // path or an unknown first level throws a DxoError with SettingsError.
    QStringList levels = splitPath(path);
    const QString hiveName = levels.isEmpty() ? QString() : canonicalHive(levels.takeFirst());
    if (hiveName.isEmpty())
        throw DxoError(ErrorNumber::SettingsError, QStringLiteral("RegistryComponent"),
                       QStringLiteral("\"%1\" does not name a settings hive.").arg(path));
    // Each call makes its own SettingsHive object; the returned key and everything reached from it
    // share that one object.
    auto hive = std::make_shared<SettingsHive>(hiveName, hiveFilePath(hiveName));
    const QStringList stored = hive->storedPath(levels);
    return RegistryKey(hive, stored);
}

RegistryComponent &RegistryComponent::shared()
{
    // A function-local static, built on the first call and shared by every later one.
    static RegistryComponent root;
    return root;
}

QString RegistryComponent::hiveFilePath(const QString &hiveName)
{
    // When DXO_SETTINGS_DIR is set and not empty, it holds both hives. Otherwise the machine hive
    // lives in the program folder and the user hive lives under the generic config folder, e.g.
    // DXO/HKEY_CURRENT_USER.json.
    const QString fileName = hiveName + QStringLiteral(".json");
    const QString settingsDir = qEnvironmentVariable("DXO_SETTINGS_DIR");
    if (!settingsDir.isEmpty())
        return QDir(settingsDir).filePath(fileName);
    if (hiveName == QLatin1String("HKEY_LOCAL_MACHINE"))
        return ProgramFolder::filePath(fileName);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("DXO/") + fileName);
}
