/*
 * Writes and reads back, through the shared registry component, one settings value that records a
 * refused download as space-separated text. find() trusts the record only when every part parses
 * and the hash is the one asked about.
 */
#include "RefusedDownload.h"

#include "DxoError.h"
#include "RegistryComponent.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

// The value reads "<SHA-256 in hexadecimal> <version> <build>".

RefusedDownload::RefusedDownload(QString settingsKeyPath) : m_keyPath(std::move(settingsKeyPath)) {}

void RefusedDownload::remember(const QByteArray &sha256, const Record &record) const
{
    // The C locale with 17 significant digits writes a decimal point whatever the user's locale
    // and reads back as the same double.
    const QString text = QString::fromLatin1(sha256.toHex()) + QLatin1Char(' ')
                         + QLocale::c().toString(record.version, 'g', 17) + QLatin1Char(' ')
                         + QString::number(record.build);
    RegistryComponent::shared().KeyFromPath(m_keyPath).Values().Add(valueName(), text);
}

// Gives nothing when the value is absent, unreadable, not exactly three parts, or for another
// hash. It also gives nothing for a version that does not parse or is not finite, or a build
// outside the qint16 range (such as 40000).
std::optional<RefusedDownload::Record> RefusedDownload::find(const QByteArray &sha256) const
{
    QString text;
    try {
        const ValueCollection values = RegistryComponent::shared().KeyFromPath(m_keyPath).Values();
        if (!values.Contains(valueName()))
            return std::nullopt;
        text = values.Item(valueName()).Value().toString();
    } catch (const DxoError &) {
        return std::nullopt; // nothing readable: the manifest is taken at its word
    }
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The decoded bytes are compared, so the case of the hex letters does not matter.
    if (parts.size() != 3 || QByteArray::fromHex(parts.at(0).toLatin1()) != sha256)
        return std::nullopt;
    bool versionOk = false;
    bool buildOk = false;
    Record record;
    record.version = QLocale::c().toDouble(parts.at(1), &versionOk);
    record.build = parts.at(2).toShort(&buildOk);
    if (!versionOk || !buildOk || !std::isfinite(record.version))
        return std::nullopt;
    return record;
}
