/*
 * Checks how SettingsSetup prepares the per-user settings key at start. The key is created from
 * defaults when nothing exists, copied from a complete machine-wide key, or repaired in place when
 * values are missing or stored with the wrong type. Each test calls PrepareSettingsKey and then
 * reads FirstStart, which the tests expect to be true only when defaults were written without a
 * usable machine key. kUserDefaults and kPracticeNames list every value expected in the user key
 * and in its Practice_Settings subkey, and expectText checks both the text and the stored type.
 * The last test pins down how Settings reads and writes a flag.
 */
#include "DxoError.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "SettingsSetup.h"
#include "StartupTestSupport.h"

#include <gtest/gtest.h>

using namespace StartupTest;

namespace {

struct Expected {
    const char *name;
    const char *value;
};

// Every value of the user key after a first start with defaults, upkeep included.
const Expected kUserDefaults[] = {
    {"UseDefaultPrinter", "False"},    {"ShowCommentsReminder", "True"}, {"ShowPrintNoSaveReminder", "True"},
    {"NoInteractionsNotice", "True"},  {"ShowCancelShowDrug", "True"},   {"ClientsDBLocation", ""},
    {"Version", "2.6"},                {"Build", "7"},
};
// The eleven values of the Practice_Settings subkey; a new start expects each of them as empty
// text.
const char *const kPracticeNames[] = {"Name", "Addr1", "Addr2", "City", "State", "ZIP",
                                      "Phone", "Fax", "Emergency", "URL", "Email"};

void expectText(const RegistryKey &key, const QString &name, const QString &value)
{
    SCOPED_TRACE(name.toStdString());
    // The value is compared as text and its type must also be Text, so a number that prints as the
    // expected text still fails.
    const RegistryValue item = key.Values().Item(name);
    EXPECT_EQ(item.Value().toString(), value);
    EXPECT_EQ(item.ValueType(), RegistryType::Text);
}

// A complete machine-wide key whose every value differs from the defaults.
RegistryKey fillMachineKey()
{
    const RegistryKey machine = makeSettingsKey(QStringLiteral("HKEY_LOCAL_MACHINE"));
    machine.setDefaultValue(QStringLiteral("Clinic build"));
    // Each user value becomes "machine <name>" and each practice value "m-<name>", so a copied
    // value is told apart from a default: ClientsDBLocation, empty by default, would read "machine
    // ClientsDBLocation".
    for (const SettingsDefaults::Entry &entry : SettingsDefaults::userValues())
        machine.Values().Add(entry.name, QStringLiteral("machine ") + entry.name);
    for (const char *name : kPracticeNames)
        machine.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(QLatin1String(name), QStringLiteral("m-") + QLatin1String(name));
    return machine;
}

}

TEST(SettingsSetup, FirstStartWithoutMachineKeyCreatesEveryDefault)
{
    ScopedTestEnvironment env;
    SettingsSetup setup;
    setup.PrepareSettingsKey();
    // With no machine key, the defaults are written and the start counts as a first start.
    EXPECT_TRUE(setup.FirstStart());

    const RegistryKey key = Settings::OpenSettingsKey();
    EXPECT_EQ(key.DefaultValue().toString(), QStringLiteral("DXO"));
    for (const Expected &expected : kUserDefaults)
        expectText(key, QLatin1String(expected.name), QLatin1String(expected.value));
    // Counting the values makes sure nothing beyond the eight listed defaults is written.
    EXPECT_EQ(key.Values().Count(), static_cast<int>(std::size(kUserDefaults)));
    const RegistryKey practice = key.SubKeys().Item(QStringLiteral("Practice_Settings"));
    for (const char *name : kPracticeNames)
        expectText(practice, QLatin1String(name), QString());
    EXPECT_EQ(practice.Values().Count(), static_cast<int>(std::size(kPracticeNames)));
}

TEST(SettingsSetup, FirstStartCopiesACompleteMachineKeySilently)
{
    ScopedTestEnvironment env;
    fillMachineKey();
    SettingsSetup setup;
    setup.PrepareSettingsKey();
    // Copying a machine key is not a first start, even though the user key did not exist before.
    EXPECT_FALSE(setup.FirstStart());

    const RegistryKey key = Settings::OpenSettingsKey();
    EXPECT_EQ(key.DefaultValue().toString(), QStringLiteral("Clinic build"));
    for (const SettingsDefaults::Entry &entry : SettingsDefaults::userValues())
        expectText(key, entry.name, QStringLiteral("machine ") + entry.name);
    // After the copy, Version and Build are expected at the program's own values rather than the
    // machine's.
    expectText(key, QStringLiteral("Version"), QStringLiteral("2.6"));
    expectText(key, QStringLiteral("Build"), QStringLiteral("7"));
    const RegistryKey practice = key.SubKeys().Item(QStringLiteral("Practice_Settings"));
    for (const char *name : kPracticeNames)
        expectText(practice, QLatin1String(name), QStringLiteral("m-") + QLatin1String(name));
}

// The machine-wide key once stopped the copy at its first missing value, leaving a user key
// without the later flags and without Practice_Settings for good.
TEST(SettingsSetup, MachineKeyWithGapsStillGivesACompleteUserKey)
{
    ScopedTestEnvironment env;
    const RegistryKey machine = fillMachineKey();
    machine.Values().Remove(QStringLiteral("ShowCancelShowDrug"));
    machine.Values().Remove(QStringLiteral("ClientsDBLocation"));
    machine.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Remove(QStringLiteral("Phone"));

    SettingsSetup setup;
    setup.PrepareSettingsKey();
    EXPECT_FALSE(setup.FirstStart());

    const RegistryKey key = Settings::OpenSettingsKey();
    // Values the machine key still has keep its text, the removed ones get their defaults, and
    // practice values after the removed Phone, such as Fax and Email, are still copied.
    expectText(key, QStringLiteral("NoInteractionsNotice"), QStringLiteral("machine NoInteractionsNotice"));
    expectText(key, QStringLiteral("ShowCancelShowDrug"), QStringLiteral("True"));
    expectText(key, QStringLiteral("ClientsDBLocation"), QString());
    const RegistryKey practice = key.SubKeys().Item(QStringLiteral("Practice_Settings"));
    expectText(practice, QStringLiteral("Phone"), QString());
    expectText(practice, QStringLiteral("Fax"), QStringLiteral("m-Fax"));
    expectText(practice, QStringLiteral("Email"), QStringLiteral("m-Email"));
}

TEST(SettingsSetup, MachineKeyWithoutPracticeSettingsIsNotCopied)
{
    ScopedTestEnvironment env;
    // The machine key gets a value but no Practice_Settings subkey.
    openKey(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    openKey(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
        .Values()
        .Add(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));

    SettingsSetup setup;
    setup.PrepareSettingsKey();
    // Such a key is ignored: the start counts as a first start and the user gets the default
    // "False" instead of the machine's "True".
    EXPECT_TRUE(setup.FirstStart());
    EXPECT_EQ(userText(QStringLiteral("UseDefaultPrinter")), QStringLiteral("False"));
}

TEST(SettingsSetup, UpkeepRepairsMissingValuesAndKeepsTheUsers)
{
    struct Case {
        const char *removed;
        const char *restoredAs;
    };
    // Each case removes one value from an otherwise complete key and names the text it should come
    // back as; ClientsDBLocation comes back as empty text.
    const Case cases[] = {
        {"Version", "2.6"},           {"Build", "7"},
        {"ClientsDBLocation", ""},    {"ShowCommentsReminder", "True"},
        {"UseDefaultPrinter", "False"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.removed);
        ScopedTestEnvironment env;
        const RegistryKey key = freshUserKey();
        // User choices that differ from the defaults, which upkeep must leave as they are.
        key.Values().Add(QStringLiteral("ShowPrintNoSaveReminder"), QStringLiteral("False"));
        key.SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(QStringLiteral("Name"), QStringLiteral("Acme Vet"));
        key.Values().Remove(QLatin1String(c.removed));

        SettingsSetup later;
        later.PrepareSettingsKey();
        EXPECT_FALSE(later.FirstStart());
        expectText(key, QLatin1String(c.removed), QLatin1String(c.restoredAs));
        EXPECT_EQ(userText(QStringLiteral("ShowPrintNoSaveReminder")), QStringLiteral("False"));
        EXPECT_EQ(practiceText(QStringLiteral("Name")), QStringLiteral("Acme Vet"));
    }
}

// A key left half-made (a first start cut short) is completed at the next start.
TEST(SettingsSetup, UpkeepCompletesAHalfMadeKey)
{
    ScopedTestEnvironment env;
    // Only the key and one value exist, as a first start stopped right after creating the key
    // would leave them.
    openKey(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    Settings::OpenSettingsKey().Values().Add(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));

    SettingsSetup later;
    later.PrepareSettingsKey();
    EXPECT_FALSE(later.FirstStart()); // the key existed: no welcome, no practice dialog
    EXPECT_EQ(userText(QStringLiteral("UseDefaultPrinter")), QStringLiteral("True"));
    EXPECT_EQ(Settings::OpenSettingsKey().DefaultValue().toString(), QStringLiteral("DXO"));
    // Every other default is filled in, while the user's "True" for UseDefaultPrinter is kept.
    for (const Expected &expected : kUserDefaults) {
        if (QLatin1String(expected.name) != QLatin1String("UseDefaultPrinter")) {
            EXPECT_EQ(userText(QLatin1String(expected.name)), QLatin1String(expected.value)) << expected.name;
        }
    }
    for (const char *name : kPracticeNames)
        EXPECT_EQ(practiceText(QLatin1String(name)), QString()) << name;
}

TEST(SettingsSetup, UpkeepTurnsANumericVersionIntoText)
{
    ScopedTestEnvironment env;
    const RegistryKey key = freshUserKey();
    // Version stored as the number 26 rather than as text.
    key.Values().Add(QStringLiteral("Version"), 26, RegistryType::Number);
    ASSERT_EQ(key.Values().Item(QStringLiteral("Version")).ValueType(), RegistryType::Number);

    // Upkeep rewrites it as the text "2.6" and still provides Build.
    SettingsSetup().PrepareSettingsKey();
    expectText(key, QStringLiteral("Version"), QStringLiteral("2.6"));
    expectText(key, QStringLiteral("Build"), QStringLiteral("7"));
}

TEST(SettingsSetup, ReadSettingFlagIsTrueOnlyForTheExactText)
{
    ScopedTestEnvironment env;
    const RegistryKey key = freshUserKey();
    const struct {
        QVariant stored;
        std::optional<int> type;
        bool on;
    } cases[] = {
        {QStringLiteral("True"), std::nullopt, true},   {QStringLiteral("true"), std::nullopt, false},
        {QStringLiteral("TRUE"), std::nullopt, false},  {QStringLiteral(""), std::nullopt, false},
        {QStringLiteral("False"), std::nullopt, false}, {QStringLiteral("True "), std::nullopt, false},
        {1, RegistryType::Number, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        key.Values().Add(QStringLiteral("ShowCommentsReminder"), c.stored, c.type);
        EXPECT_EQ(Settings::ReadSettingFlag(QStringLiteral("ShowCommentsReminder")), c.on);
    }
    // Writing on stores the exact text "True" with type Text.
    Settings::WriteSettingFlag(QStringLiteral("ShowCommentsReminder"), true);
    expectText(key, QStringLiteral("ShowCommentsReminder"), QStringLiteral("True"));

    key.Values().Remove(QStringLiteral("ShowCommentsReminder"));
    // Reading a flag whose value is missing throws DxoError rather than returning off.
    EXPECT_THROW(Settings::ReadSettingFlag(QStringLiteral("ShowCommentsReminder")), DxoError);
    // In a new environment, where freshUserKey has not been called, reading UseDefaultPrinter
    // throws as well.
    ScopedTestEnvironment noKey;
    EXPECT_THROW(Settings::ReadSettingFlag(QStringLiteral("UseDefaultPrinter")), DxoError);
}
