#include "DxoError.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {
const QString kDxoKey = QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO");

class RegistryComponentTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    RegistryComponent root;

    RegistryKey dxoKey()
    {
        root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
        return root.KeyFromPath(kDxoKey);
    }
    QStringList settingsFiles() const
    {
        return QDir(env.settingsDir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

TEST_F(RegistryComponentTest, MissingKeyIsAnErrorAndReadingCreatesNothing)
{
    EXPECT_THROW(root.KeyFromPath(kDxoKey), DxoError);
    EXPECT_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_NOWHERE\\SOFTWARE")), DxoError);
    // The hive and its SOFTWARE branch exist without being written.
    RegistryKey software = root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\"));
    EXPECT_THROW(software.SubKeys().Item(QStringLiteral("QEL")), DxoError);
    EXPECT_THROW(software.Values().Item(QStringLiteral("x")), DxoError);
    EXPECT_THROW(software.DefaultValue(), DxoError);
    EXPECT_TRUE(settingsFiles().isEmpty());
}

TEST_F(RegistryComponentTest, AddingANestedSubkeyCreatesEveryLevel)
{
    dxoKey();
    EXPECT_NO_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL")));
    RegistryKey key = root.KeyFromPath(kDxoKey);
    key.SubKeys().Add(QStringLiteral("Practice_Settings"));
    EXPECT_EQ(key.SubKeys().Item(QStringLiteral("practice_settings")).Path(),
              QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO\\Practice_Settings"));
    // Adding again keeps what is there.
    key.Values().Add(QStringLiteral("Keep"), QStringLiteral("me"));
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

    values.Add(QStringLiteral("Version"), 7, RegistryType::Number);
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Number);
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QVariant(qint32(7)));
    values.Remove(QStringLiteral("Version"));
    EXPECT_THROW(values.Item(QStringLiteral("Version")), DxoError);
    values.Add(QStringLiteral("Version"), QVariant(2.6f));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QStringLiteral("2.6"));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Text);

    // Add over an existing name replaces data and type; a plain write keeps the type.
    values.Add(QStringLiteral("VERSION"), 9, RegistryType::Number);
    EXPECT_EQ(values.Names().filter(QStringLiteral("version"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("Version")});
    values.Item(QStringLiteral("Version")).setValue(QStringLiteral("12"));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).Value(), QVariant(qint32(12)));
    EXPECT_EQ(values.Item(QStringLiteral("Version")).ValueType(), RegistryType::Number);

    RegistryKey key = root.KeyFromPath(kDxoKey);
    key.setDefaultValue(QStringLiteral("unnamed"));
    EXPECT_EQ(key.DefaultValue(), QStringLiteral("unnamed"));
    EXPECT_FALSE(key.Values().Names().contains(QString()));
}

TEST_F(RegistryComponentTest, NamesIgnoreCaseAndKeepTheirSpelling)
{
    dxoKey().Values().Add(QStringLiteral("ClientsDBLocation"), QStringLiteral("/data/qelclients.mdb"));
    RegistryKey sameKey = root.KeyFromPath(QStringLiteral("\\hkey_current_user\\Software\\qel\\dxo"));
    EXPECT_EQ(sameKey.Values().Item(QStringLiteral("CLIENTSDBLOCATION")).Value(),
              QStringLiteral("/data/qelclients.mdb"));
    sameKey.Values().Item(QStringLiteral("clientsdblocation")).setValue(QStringLiteral(""));
    EXPECT_EQ(sameKey.Values().Names(), QStringList{QStringLiteral("ClientsDBLocation")});
}

TEST_F(RegistryComponentTest, AFreshRootSeesWritesAndNothingIsCached)
{
    RegistryKey key = dxoKey();
    RegistryValue flag = (key.Values().Add(QStringLiteral("ShowComments"), QStringLiteral("True")),
                          key.Values().Item(QStringLiteral("ShowComments")));
    RegistryComponent other;
    other.KeyFromPath(kDxoKey).Values().Item(QStringLiteral("ShowComments")).setValue(QStringLiteral("False"));
    EXPECT_EQ(flag.Value(), QStringLiteral("False")); // the old handle reads the file again
    other.KeyFromPath(kDxoKey).Values().Remove(QStringLiteral("ShowComments"));
    EXPECT_THROW(flag.Value(), DxoError);
    EXPECT_THROW(flag.setValue(QStringLiteral("True")), DxoError); // never recreated behind a removal
}

TEST_F(RegistryComponentTest, ADamagedFileIsReportedAndLeftAlone)
{
    dxoKey();
    const QString file = RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER"));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{ \"format\": 1, \"root\": { \"keys\": ");
    }
    EXPECT_THROW(root.KeyFromPath(kDxoKey), DxoError);
    EXPECT_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("X")),
                 DxoError);
    QFile check(file);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("{ \"format\": 1, \"root\": { \"keys\": "));
}

TEST_F(RegistryComponentTest, HivesLiveInSeparateFiles)
{
    dxoKey().Values().Add(QStringLiteral("Who"), QStringLiteral("user"));
    root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    EXPECT_THROW(root.KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"))
                     .Values().Item(QStringLiteral("Who")),
                 DxoError);
    EXPECT_EQ(settingsFiles(), (QStringList{QStringLiteral("HKEY_CURRENT_USER.json"),
                                            QStringLiteral("HKEY_LOCAL_MACHINE.json")}));
}

// Two processes writing the same hive at once lose nothing: each adds its own values.
TEST_F(RegistryComponentTest, ConcurrentWritersInTwoProcessesLoseNothing)
{
    dxoKey();
    constexpr int kEach = 40;
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=SettingsWriterChild.*"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
    childEnv.insert(QStringLiteral("DXO_SETTINGS_CHILD_PREFIX"), QStringLiteral("child"));
    child.setProcessEnvironment(childEnv);
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    ValueCollection values = root.KeyFromPath(kDxoKey).Values();
    for (int i = 0; i < kEach; ++i)
        values.Add(QStringLiteral("parent%1").arg(i), QString::number(i));
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_EQ(values.Count(), 2 * kEach);
}

TEST(SettingsWriterChild, DISABLED_AddsItsValues)
{
    const QString prefix = qEnvironmentVariable("DXO_SETTINGS_CHILD_PREFIX");
    if (prefix.isEmpty())
        GTEST_SKIP();
    ValueCollection values = RegistryComponent().KeyFromPath(kDxoKey).Values();
    for (int i = 0; i < 40; ++i)
        values.Add(prefix + QString::number(i), QString::number(i));
}

}
