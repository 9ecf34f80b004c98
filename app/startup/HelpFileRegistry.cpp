/*
 * Reads and writes help-book registrations under one fixed key through the shared
 * RegistryComponent. find opens the key without creating it and scans the value names without
 * case. add creates the key and then writes a text value, and remove deletes a value by the exact
 * name given. Each call resolves the key from its path again.
 */
#include "HelpFileRegistry.h"

#include "RegistryComponent.h"

#include <QStringList>

namespace {

const QString kParent = QStringLiteral("\\HKEY_LOCAL_MACHINE\\Software");
const QStringList kLevels{QStringLiteral("Microsoft"), QStringLiteral("Windows"), QStringLiteral("HTML Help")};

// The key when it exists; reading creates nothing.
std::optional<RegistryKey> openKey()
{
    // One multi-level name: every look-up reads the settings file again.
    const RegistryKey parent = RegistryComponent::shared().KeyFromPath(kParent);
    const QString levels = kLevels.join(QLatin1Char('\\'));
    // The three levels are tested as the single subkey name "Microsoft\Windows\HTML Help" under
    // Software.
    if (!parent.SubKeys().Contains(levels))
        return std::nullopt;
    return parent.SubKeys().Item(levels);
}

}

namespace HelpFileRegistry {

QString keyPath() { return kParent + QLatin1Char('\\') + kLevels.join(QLatin1Char('\\')); }

std::optional<Entry> find(const QString &fileName)
{
    const std::optional<RegistryKey> key = openKey();
    if (!key)
        return std::nullopt;
    const ValueCollection values = key->Values();
    for (const QString &name : values.Names()) {
        // The first name that matches without case wins; the stored spelling is returned, so
        // callers can remove it exactly.
        if (name.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        const RegistryValue value = values.Item(name);
        // A matching value that is not text ends the search with nothing.
        if (value.ValueType() != RegistryType::Text)
            return std::nullopt;
        return Entry{name, value.Value().toString()};
    }
    return std::nullopt;
}

void add(const QString &fileName, const QString &folder)
{
    // The key is created before the value is written, so that keyPath resolves on the next line.
    RegistryComponent::shared().KeyFromPath(kParent).SubKeys().Add(kLevels.join(QLatin1Char('\\')));
    RegistryComponent::shared().KeyFromPath(keyPath()).Values().Add(fileName, folder, RegistryType::Text);
}

void remove(const QString &fileName)
{
    // The value name is used exactly as passed; HTMLHelp passes the spelling that find returned.
    RegistryComponent::shared().KeyFromPath(keyPath()).Values().Remove(fileName);
}

}
