#include "UpdateFeedFixture.h"
#include "UpdateErrors.h"
#include "UpdateManifest.h"
#include "UpdateSource.h"

#include <gtest/gtest.h>

namespace {

const QString kDigest = QString(64, QLatin1Char('a'));

QByteArray withField(const char *name, const QJsonValue &value)
{
    QJsonObject object = QJsonDocument::fromJson(UpdateFeedFixture::manifestJson(
                                                     QStringLiteral("1.1"), 2, QStringLiteral("QEL-new.mde"), 100, kDigest))
                             .object();
    if (value.isUndefined())
        object.remove(QLatin1String(name));
    else
        object.insert(QLatin1String(name), value);
    return QJsonDocument(object).toJson();
}

}

TEST(UpdateManifest, ReadsAValidManifest)
{
    const UpdateManifest manifest = UpdateManifest::parse(withField("build", QStringLiteral("7")));
    EXPECT_EQ(manifest.versionText(), QStringLiteral("1.1"));
    EXPECT_DOUBLE_EQ(manifest.version(), 1.1);
    EXPECT_EQ(manifest.build(), 7);
    EXPECT_EQ(manifest.fileName(), QStringLiteral("QEL-new.mde"));
    EXPECT_EQ(manifest.size(), 100);
    EXPECT_EQ(manifest.sha256(), QByteArray::fromHex(kDigest.toLatin1()));
}

TEST(UpdateManifest, RefusesWhatItCannotTrust)
{
    struct Case {
        const char *what;
        QByteArray json;
    };
    const QList<Case> cases = {
        {"not JSON", QByteArrayLiteral("version=1.1")},
        {"a JSON array", QByteArrayLiteral("[1, 2]")},
        {"too large", QByteArray(UpdateManifest::MaximumBytes + 1, ' ')},
        {"version missing", withField("version", QJsonValue::Undefined)},
        {"version not a number", withField("version", QStringLiteral("one"))},
        {"version with a comma", withField("version", QStringLiteral("1,1"))},
        {"build a fraction", withField("build", 2.5)},
        {"build beyond 16 bits", withField("build", 40000)},
        {"file missing", withField("file", QJsonValue::Undefined)},
        {"file in a parent folder", withField("file", QStringLiteral("../QEL.mde"))},
        {"file with a folder", withField("file", QStringLiteral("sub/QEL.mde"))},
        {"file an absolute path", withField("file", QStringLiteral("/etc/passwd"))},
        {"file with a backslash", withField("file", QStringLiteral("..\\QEL.mde"))},
        {"file an address", withField("file", QStringLiteral("http://elsewhere/x.mde"))},
        {"file \"..\"", withField("file", QStringLiteral(".."))},
        {"file \".\"", withField("file", QStringLiteral("."))},
        {"file with a line break", withField("file", QStringLiteral("QEL\n.mde"))},
        {"size zero", withField("size", 0)},
        {"size negative", withField("size", -5)},
        {"size missing", withField("size", QJsonValue::Undefined)},
        {"sha256 too short", withField("sha256", QStringLiteral("abcd"))},
        {"sha256 not hexadecimal", withField("sha256", QString(64, QLatin1Char('g')))},
    };
    for (const Case &c : cases) {
        try {
            UpdateManifest::parse(c.json);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), UpdateErrors::BadManifest) << c.what;
        }
    }
}

TEST(UpdateManifest, NewerMeansHigherVersionOrSameVersionHigherBuild)
{
    const UpdateManifest manifest = UpdateManifest::parse(withField("build", 5)); // version 1.1 build 5
    struct Case {
        double version;
        qint16 build;
        bool newer;
    };
    const QList<Case> cases = {
        {1.1, 4, true}, {1.1, 5, false}, {1.1, 6, false}, {1.0, 9, true}, {1.2, 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(manifest.isNewerThan(c.version, c.build), c.newer) << c.version << " build " << c.build;
}

TEST(UpdateSource, TellsFoldersFromAddressesAndShowsNoSecrets)
{
    ScopedTestEnvironment env;
    struct Case {
        QString address;
        bool network;
        bool isDefault;
        QString display;
    };
    const QString home = QDir::cleanPath(env.programDir());
    const QList<Case> cases = {
        {QString(), false, true, home + QStringLiteral("/updates")},
        {QStringLiteral("  "), false, true, home + QStringLiteral("/updates")},
        {QStringLiteral("feed"), false, false, home + QStringLiteral("/feed")},
        {QStringLiteral("/srv/dxo/feed/"), false, false, QStringLiteral("/srv/dxo/feed")},
        {QStringLiteral("file:///srv/dxo/feed"), false, false, QStringLiteral("/srv/dxo/feed")},
        {QStringLiteral("https://updates.example/dxo"), true, false, QStringLiteral("https://updates.example/dxo")},
        {QStringLiteral("HTTP://user:secret@updates.example/dxo/?token=abc"), true, false,
         QStringLiteral("http://updates.example/dxo/")},
    };
    for (const Case &c : cases) {
        const UpdateSource source = UpdateSource::fromAddress(c.address);
        EXPECT_EQ(source.isNetwork(), c.network) << c.address.toStdString();
        EXPECT_EQ(source.isDefault(), c.isDefault) << c.address.toStdString();
        EXPECT_EQ(source.display(), c.display) << c.address.toStdString();
        EXPECT_TRUE(source.problem().isEmpty()) << c.address.toStdString();
    }
    EXPECT_FALSE(UpdateSource::fromAddress(QStringLiteral("http://")).problem().isEmpty());

    const UpdateSource network = UpdateSource::fromAddress(QStringLiteral("https://updates.example/dxo?token=abc"));
    EXPECT_EQ(network.fileUrl(QStringLiteral("QEL 2.mde")).toString(QUrl::FullyEncoded),
              QStringLiteral("https://updates.example/dxo/QEL%202.mde?token=abc"));
    EXPECT_EQ(network.fileUrl(QStringLiteral("a?b#c.mde")).path(), QStringLiteral("/dxo/a?b#c.mde"));
}
