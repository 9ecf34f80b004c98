/*
 * Reads the practice values that the pages print from the Practice_Settings subkey of the user's
 * settings key, with one store lookup per value.
 */
#include "PracticeInfo.h"

#include "DxoSettingsKey.h"
#include "RegistryComponent.h"

namespace {

// Walks the whole store path again on each call and returns the found value as text; nothing is
// kept between names.
QString practiceValue(const QString &name)
{
    return RegistryComponent::shared()
        .KeyFromPath(DxoSettingsKey::userPath())
        .SubKeys()
        .Item(QStringLiteral("Practice_Settings"))
        .Values()
        .Item(name)
        .Value()
        .toString();
}

}

PracticeInfo PracticeInfo::read()
{
    PracticeInfo info;
    info.name = practiceValue(QStringLiteral("Name"));
    info.addr1 = practiceValue(QStringLiteral("Addr1"));
    info.addr2 = practiceValue(QStringLiteral("Addr2"));
    info.city = practiceValue(QStringLiteral("City"));
    info.state = practiceValue(QStringLiteral("State"));
    info.zip = practiceValue(QStringLiteral("ZIP"));
    info.phone = practiceValue(QStringLiteral("Phone"));
    return info;
}
