#include "UpdateManifest.h"

#include "UpdateErrors.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

[[noreturn]] void refuse(const QString &what)
{
    throw UpdateErrors::badManifest(QStringLiteral("The update information is not valid: %1.").arg(what));
}

// A whole number given as a JSON number or as its decimal text.
bool wholeNumber(const QJsonValue &value, qint64 low, qint64 high, qint64 &result)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(number) || number != std::floor(number) || number < double(low) || number > double(high))
        return false;
    result = static_cast<qint64>(number);
    return true;
}

}

UpdateManifest UpdateManifest::parse(const QByteArray &json)
{
    if (json.size() > MaximumBytes)
        refuse(QStringLiteral("it is too large"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse(QStringLiteral("it is not a JSON object"));
    const QJsonObject object = document.object();
    UpdateManifest manifest;

    const QJsonValue version = object.value(QLatin1String("version"));
    bool ok = false;
    if (version.isDouble()) {
        manifest.m_version = version.toDouble();
        manifest.m_versionText = QLocale::c().toString(manifest.m_version, 'g', 15);
        ok = std::isfinite(manifest.m_version);
    } else if (version.isString()) {
        manifest.m_versionText = version.toString().trimmed();
        manifest.m_version = QLocale::c().toDouble(manifest.m_versionText, &ok);
        ok = ok && std::isfinite(manifest.m_version);
    }
    if (!ok)
        refuse(QStringLiteral("\"version\" is not a number"));

    qint64 whole = 0;
    if (!wholeNumber(object.value(QLatin1String("build")), -32768, 32767, whole))
        refuse(QStringLiteral("\"build\" is not a whole number from -32768 to 32767"));
    manifest.m_build = static_cast<qint16>(whole);

    manifest.m_fileName = object.value(QLatin1String("file")).toString();
    if (!isPlainFileName(manifest.m_fileName))
        refuse(QStringLiteral("\"file\" is not a plain file name"));

    if (!wholeNumber(object.value(QLatin1String("size")), 1, qint64(1) << 52, whole))
        refuse(QStringLiteral("\"size\" is not a positive whole number"));
    manifest.m_size = whole;

    const QString digest = object.value(QLatin1String("sha256")).toString().trimmed();
    const QByteArray bytes = QByteArray::fromHex(digest.toLatin1());
    const bool hex = digest.size() == 64
                     && std::all_of(digest.begin(), digest.end(), [](QChar c) { return std::isxdigit(c.toLatin1()); });
    if (!hex || bytes.size() != 32)
        refuse(QStringLiteral("\"sha256\" is not 64 hexadecimal digits"));
    manifest.m_sha256 = bytes;
    return manifest;
}

bool UpdateManifest::isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool UpdateManifest::isNewer(double version, qint16 build, double thanVersion, qint16 thanBuild)
{
    if (version != thanVersion)
        return version > thanVersion;
    return build > thanBuild;
}
