/*
 * Tests the settings store through its public handles, each test in a fresh ScopedTestEnvironment
 * whose settings folder holds the hive files. They check that missing keys and values are errors
 * and that reads create no file. They check nested key creation, the text and number value types,
 * names matched without case but kept as spelled, and rereading after changes made by another root
 * or by editing the file directly. They also check damaged hives under every operation, the
 * machine hive that the build ships, and the split of hives into separate files.
 */
#include "DamagedHives.h"
#include "DxoError.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {
const QString kDxoKey = QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO");

class RegistryComponentTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    RegistryComponent root;

    // Add keeps existing levels, so calling this more than once in a test is harmless. The
    // trailing backslash in the SOFTWARE path is accepted.
    RegistryKey dxoKey()
    {
        root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
        return root.KeyFromPath(kDxoKey);
    }
    QStringList settingsFiles() const
    {
        // Lists only files, so tests can prove that reads wrote nothing and that no lock or
        // temporary file stays behind.
        return QDir(env.settingsDir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Writes bytes directly, bypassing the store, to plant sound, damaged or hand-edited hive
        // contents.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // The marker makes a comparison with expected bytes fail, where an empty result could
        // match an empty expectation.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
};

TEST_F(RegistryComponentTest, MissingKeyIsAnErrorAndReadingCreatesNothing)
{
    EXPECT_THROW(root.KeyFromPath(kDxoKey), DxoError);
    // An unknown hive name fails just as a missing key does.
    EXPECT_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_NOWHERE\\SOFTWARE")), DxoError);
    // The hive and its SOFTWARE branch exist without being written.
    RegistryKey software = root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\"));
    EXPECT_THROW(software.SubKeys().Item(QStringLiteral("QEL")), DxoError);
    EXPECT_THROW(software.Values().Item(QStringLiteral("x")), DxoError);
    EXPECT_THROW(software.DefaultValue(), DxoError);
    // None of the failed reads above may have created a hive file.
    EXPECT_TRUE(settingsFiles().isEmpty());
}

TEST_F(RegistryComponentTest, AddingANestedSubkeyCreatesEveryLevel)
{
    dxoKey();
    // The intermediate level QEL was created along with DXO.
    EXPECT_NO_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL")));
    RegistryKey key = root.KeyFromPath(kDxoKey);
    key.SubKeys().Add(QStringLiteral("Practice_Settings"));
    // Found by its lower-case name, the key still reports the spelling it was created with.
    EXPECT_EQ(key.SubKeys().Item(QStringLiteral("practice_settings")).Path(),
              QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO\\Practice_Settings"));
    // Adding again keeps what is there.
    key.Values().Add(QStringLiteral("Keep"), QStringLiteral("me"));
    // Adding the existing path again must keep the value stored beneath it.
    root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    EXPECT_EQ(key.Values().Item(QStringLiteral("Keep")).Value(), QStringLiteral("me"));
}

TEST_F(RegistryComponentTest, ValuesKeepTextAndTypeAndMissingOnesAreErrors)
{
    ValueCollection values = dxoKey().Values();
    values.Add(QStringLiteral("UseDefaultPrinter"), QStringLiteral("False"));
    EXPECT_EQ(values.Item(QStringLiteral("UseDefaultPrinter")).Value(), QStringLiteral("False"));
    EXPECT_EQ(values.Item(QStringLiteral("UseDefaultPrinter")).ValueType(), RegistryType::Text);
    EXPECT_THROW(values.Item(QStringLiteral("Nope")), DxoError);
    EXPECT_THROW(values.Remove(QStringLiteral("Nope")), DxoError);
    // Only text and 32-bit numbers are kept: another type code is refused, not stored.
    EXPECT_THROW(values.Add(QStringLiteral("Binary"), QStringLiteral("x"), 3), DxoError);
    EXPECT_FALSE(values.Contains(QStringLiteral("Binary")));

    values.Add(QStringLiteral("Version"), 7, RegistryType::Number);
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Number);
    // Number values come back as qint32, not as the int that was passed in.
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QVariant(qint32(7)));
    values.Remove(QStringLiteral("Version"));
    EXPECT_THROW(values.Item(QStringLiteral("Version")), DxoError);
    // Without a type a float is stored as text; 2.6f gives "2.6" rather than the digits of its
    // double form, 2.5999999046325684.
    values.Add(QStringLiteral("Version"), QVariant(2.6f));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QStringLiteral("2.6"));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Text);

    // Add over an existing name replaces data and type; a plain write keeps the type.
    values.Add(QStringLiteral("VERSION"), 9, RegistryType::Number);
    EXPECT_EQ(values.Names().filter(QStringLiteral("version"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("Version")});
    // setValue keeps the existing Number type, so the text "12" is converted and read back as
    // qint32 12.
    values.Item(QStringLiteral("Version")).setValue(QStringLiteral("12"));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QVariant(qint32(12)));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Number);

    RegistryKey key = root.KeyFromPath(kDxoKey);
    key.setDefaultValue(QStringLiteral("unnamed"));
    EXPECT_EQ(key.DefaultValue(), QStringLiteral("unnamed"));
    // The default value is stored under the empty name, but Names leaves it out.
    EXPECT_FALSE(key.Values().Names().contains(QString()));
}

TEST_F(RegistryComponentTest, NamesIgnoreCaseAndKeepTheirSpelling)
{
    dxoKey().Values().Add(QStringLiteral("ClientsDBLocation"), QStringLiteral("/data/qelclients.mdb"));
    // Every level of the path may be written in any case.
    RegistryKey sameKey = root.KeyFromPath(QStringLiteral("\\hkey_current_user\\Software\\qel\\dxo"));
    EXPECT_EQ(sameKey.Values().Item(QStringLiteral("CLIENTSDBLOCATION")).Value(),
              QStringLiteral("/data/qelclients.mdb"));
    // Setting an empty text keeps the value, and its original spelling, in the list.
    sameKey.Values().Item(QStringLiteral("clientsdblocation")).setValue(QStringLiteral(""));
    EXPECT_EQ(sameKey.Values().Names(), QStringList{QStringLiteral("ClientsDBLocation")});
}

TEST_F(RegistryComponentTest, AFreshRootSeesWritesAndNothingIsCached)
{
    RegistryKey key = dxoKey();
    // The comma operator adds the value first and then takes a handle to it.
    RegistryValue flag = (key.Values().Add(QStringLiteral("ShowComments"), QStringLiteral("True")),
                          key.Values().Item(QStringLiteral("ShowComments")));
    // A second root shares no handle with the first, so it stands in for another user of the
    // store.
    RegistryComponent other;
    other.KeyFromPath(kDxoKey).Values().Item(QStringLiteral("ShowComments")).setValue(QStringLiteral("False"));
    EXPECT_EQ(flag.Value(), QStringLiteral("False")); // the old handle reads the file again
    other.KeyFromPath(kDxoKey).Values().Remove(QStringLiteral("ShowComments"));
    EXPECT_THROW(flag.Value(), DxoError);
    // Writing through a handle to a removed value throws; the handle does not recreate the value.
    EXPECT_THROW(flag.setValue(QStringLiteral("True")), DxoError); // never recreated behind a removal

    // A file changed in place by another program, to a text of the same length, is read anew.
    key.Values().Add(QStringLiteral("ShowComments"), QStringLiteral("True"));
    EXPECT_EQ(flag.Value(), QStringLiteral("True"));
    const QString hiveFile = QDir(env.settingsDir()).filePath(QStringLiteral("HKEY_CURRENT_USER.json"));
    QByteArray bytes = readFile(hiveFile);
    ASSERT_TRUE(bytes.contains("\"True\""));
    // The replacement has the same length, so the file's size is unchanged and the reread cannot
    // depend on a size change alone.
    bytes.replace("\"True\"", "\"Tru2\"");
    writeFile(hiveFile, bytes);
    EXPECT_EQ(flag.Value(), QStringLiteral("Tru2"));
}

// A hive that does not parse, or is not of the store's shape anywhere in its tree, fails every
// read and every write with an error naming the file, and stays byte for byte as it was: read
// as empty, it would be taken for a first start and written over.
TEST_F(RegistryComponentTest, ADamagedHiveFailsEveryReadAndWriteAndIsLeftAlone)
{
    const QString file = RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER"));
    writeFile(file, soundHive());
    // Handles made while the hive was sound; the sample itself reads.
    const RegistryKey key = root.KeyFromPath(kDxoKey);
    const RegistryValue version = key.Values().Item(QStringLiteral("Version"));
    ASSERT_EQ(version.Value(), QStringLiteral("2.6"));
    ASSERT_EQ(key.Values().Item(QStringLiteral("Build")).Value(), QVariant(qint32(12)));

    // Covers every read and write entry point, so each one is run against each damaged sample.
    const struct {
        const char *what;
        std::function<void()> action;
    } actions[] = {
        {"open the key", [&] { root.KeyFromPath(kDxoKey); }},
        {"open SOFTWARE", [&] { root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")); }},
        {"read a value", [&] { version.Value(); }},
        {"read a value's type", [&] { version.ValueType(); }},
        {"read the default value", [&] { key.DefaultValue(); }},
        {"list the values", [&] { key.Values().Names(); }},
        {"look for a value", [&] { key.Values().Contains(QStringLiteral("Build")); }},
        {"list the subkeys", [&] { key.SubKeys().Names(); }},
        {"look for a subkey", [&] { key.SubKeys().Contains(QStringLiteral("Practice_Settings")); }},
        {"write a value", [&] { version.setValue(QStringLiteral("3.0")); }},
        {"add a value", [&] { key.Values().Add(QStringLiteral("New"), QStringLiteral("x")); }},
        {"remove a value", [&] { key.Values().Remove(QStringLiteral("Version")); }},
        {"add a subkey", [&] { key.SubKeys().Add(QStringLiteral("Practice_Settings")); }},
        {"write the default value", [&] { key.setDefaultValue(QStringLiteral("x")); }},
    };
    // damagedHives comes from DamagedHives.h; each entry names its damage for the trace.
    for (const DamagedHive &damaged : damagedHives()) {
        SCOPED_TRACE(damaged.what);
        writeFile(file, damaged.bytes);
        for (const auto &step : actions) {
            SCOPED_TRACE(step.what);
            try {
                step.action();
                // Reached only when the action did not throw.
                ADD_FAILURE() << "no error";
            } catch (const DxoError &error) {
                // The message must name the file and say it is damaged, matching the text that
                // parse throws.
                EXPECT_TRUE(error.description().startsWith(QStringLiteral("The settings file %1 is damaged").arg(file)))
                    << error.description().toStdString();
            }
        }
        // Even the failed writes must leave the damaged bytes untouched.
        EXPECT_EQ(readFile(file), damaged.bytes);
        // No lock file, temporary file or second hive may be left beside it.
        EXPECT_EQ(settingsFiles(), QStringList{QStringLiteral("HKEY_CURRENT_USER.json")});
    }
}

// The machine hive that the build lays out in the program folder is of the store's shape.
TEST_F(RegistryComponentTest, TheShippedMachineHiveReads)
{
    const QString shipped = QDir(ScopedTestEnvironment::sourceDir()).filePath(QStringLiteral("resources/HKEY_LOCAL_MACHINE.json"));
    // QFile::copy does not overwrite, so this also requires that the fresh environment has no
    // machine hive yet.
    ASSERT_TRUE(QFile::copy(shipped, RegistryComponent::hiveFilePath(QStringLiteral("HKEY_LOCAL_MACHINE"))));
    // The shipped hive stores the client database location as an empty text.
    EXPECT_EQ(root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
                  .Values().Item(QStringLiteral("ClientsDBLocation")).Value(),
              QString());
}

TEST_F(RegistryComponentTest, HivesLiveInSeparateFiles)
{
    dxoKey().Values().Add(QStringLiteral("Who"), QStringLiteral("user"));
    root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    // A value written to the user hive must not appear under the same path in the machine hive.
    EXPECT_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
                     .Values().Item(QStringLiteral("Who")),
                 DxoError);
    // A write to each hive leaves exactly one file per hive, named after the hive.
    EXPECT_EQ(settingsFiles(), (QStringList{QStringLiteral("HKEY_CURRENT_USER.json"),
                                            QStringLiteral("HKEY_LOCAL_MACHINE.json")}));
}

}
