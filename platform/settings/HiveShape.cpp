/*
 * Checks a parsed hive document against the hive file shape and names the first thing wrong with
 * it. fault looks at the top object, then keyFault walks the key tree recursively, checking each
 * key's values with valueFault before descending into its subkeys. Each check returns a phrase
 * saying where the problem is, or an empty text when there is none, and the walk stops at the
 * first non-empty one. Places are named by backslash paths that start from a backslash and the
 * hive name.
 */
#include "HiveShape.h"

#include "RegistryComponent.h"

#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

namespace {
const QString kFormat = QStringLiteral("format");
const QString kRoot = QStringLiteral("root");
const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");

// JSON numbers arrive as doubles, so this accepts only finite whole numbers inside the qint32
// range: 4 and -1 pass, while 4.5, 2147483648 and a text do not.
bool isInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && number == std::trunc(number)
           && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
}

// A member other than the allowed ones, or an empty text.
QString strangeMember(const QJsonObject &object, const QStringList &allowed)
{
    // Members are visited in the object's key order, so the first stray name in that order is the
    // one reported.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            return it.key();
    }
    return {};
}

// A name that an earlier one of the same object repeats but for case: lookups ignore case,
// so the two could not be told apart.
std::optional<QString> twinName(const QJsonObject &object)
{
    // Names are compared case-folded, so with "Color" and "color" in one object the one met second
    // is returned.
    QSet<QString> seen;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString folded = it.key().toCaseFolded();
        if (seen.contains(folded))
            return it.key();
        seen.insert(folded);
    }
    return std::nullopt;
}

QString valueFault(const QJsonValue &value, const QString &name, const QString &keyPath)
{
    const QString where = QStringLiteral("the value \"%1\" under %2").arg(name, keyPath);
    if (!value.isObject())
        return where + QStringLiteral(" is not an object");
    const QJsonObject object = value.toObject();
    const QString strange = strangeMember(object, {kType, kData});
    if (!strange.isEmpty())
        return where + QStringLiteral(" has an unknown member \"%1\"").arg(strange);
    const QJsonValue type = object.value(kType);
    const QJsonValue data = object.value(kData);
    // A missing type or data reads as undefined and fails these tests, so both members are in
    // effect required: the type must be a whole number equal to Text or Number, and the data must
    // be a string or a 32-bit whole number to match it.
    if (isInt32(type) && type.toInt() == RegistryType::Text)
        return data.isString() ? QString() : where + QStringLiteral(" has no text data");
    if (isInt32(type) && type.toInt() == RegistryType::Number)
        return isInt32(data) ? QString() : where + QStringLiteral(" has no 32-bit number as its data");
    return where + QStringLiteral(" has no known type");
}

QString keyFault(const QJsonValue &key, const QString &path)
{
    const QString where = QStringLiteral("the key ") + path;
    if (!key.isObject())
        return where + QStringLiteral(" is not an object");
    const QJsonObject object = key.toObject();
    const QString strange = strangeMember(object, {kKeys, kValues});
    if (!strange.isEmpty())
        return where + QStringLiteral(" has an unknown member \"%1\"").arg(strange);

    const QJsonValue values = object.value(kValues);
    // Both members may be absent, so an empty object is a sound key.
    if (!values.isUndefined()) {
        if (!values.isObject())
            return QStringLiteral("the values of %1 are not an object").arg(path);
        if (const std::optional<QString> twin = twinName(values.toObject()))
            return where + QStringLiteral(" has two values named \"%1\"").arg(*twin);
        const QJsonObject members = values.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            const QString fault = valueFault(it.value(), it.key(), path);
            if (!fault.isEmpty())
                return fault;
        }
    }

    const QJsonValue keys = object.value(kKeys);
    if (!keys.isUndefined()) {
        if (!keys.isObject())
            return QStringLiteral("the subkeys of %1 are not an object").arg(path);
        if (const std::optional<QString> twin = twinName(keys.toObject()))
            return where + QStringLiteral(" has two subkeys named \"%1\"").arg(*twin);
        const QJsonObject members = keys.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            // Each subkey's path extends this one with a backslash and the subkey's name, so a
            // fault deep in the tree names its full path.
            const QString fault = keyFault(it.value(), path + QLatin1Char('\\') + it.key());
            if (!fault.isEmpty())
                return fault;
        }
    }
    return {};
}
}

QString HiveShape::fault(const QJsonDocument &document, const QString &hiveName)
{
    if (!document.isObject())
        return QStringLiteral("it holds no JSON object");
    const QJsonObject top = document.object();
    const QString strange = strangeMember(top, {kFormat, kRoot});
    if (!strange.isEmpty())
        return QStringLiteral("it has an unknown member \"%1\"").arg(strange);
    // A missing or non-integer format fails the isInt32 test, and any whole number other than
    // FormatNumber is refused too.
    if (!isInt32(top.value(kFormat)) || top.value(kFormat).toInt() != HiveShape::FormatNumber)
        return QStringLiteral("its format is not %1").arg(HiveShape::FormatNumber);
    if (!top.contains(kRoot))
        return QStringLiteral("it has no root key");
    // The root's path is a backslash and the hive name, e.g. \HKEY_LOCAL_MACHINE, and every nested
    // key path grows from it.
    return keyFault(top.value(kRoot), QLatin1Char('\\') + hiveName);
}
