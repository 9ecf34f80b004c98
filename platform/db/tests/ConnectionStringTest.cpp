/*
 * Tests the connection-string parser and quoteValue: key lookup, quoting, and the refusal of
 * malformed strings.
 */
#include "ConnectionString.h"
#include "DxoError.h"

#include <gtest/gtest.h>

TEST(ConnectionString, ReadsTheStringsTheLibrariesBuild)
{
    // Keys are found whatever their case, a value keeps every '=' after the first, and a trailing
    // semicolon is allowed.
    const ConnectionString drug = ConnectionString::parse(QStringLiteral(
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/dxo/QEL.mde;User ID=QEL-Admin;Password=abc=def;"
        "Jet OLEDB:System database=/opt/dxo/QEL.mdw;"));
    EXPECT_EQ(drug.provider(), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(drug.dataSource(), QStringLiteral("/opt/dxo/QEL.mde"));
    EXPECT_EQ(drug.value(QStringLiteral("user id")), QStringLiteral("QEL-Admin"));
    EXPECT_EQ(drug.value(QStringLiteral("PASSWORD")), QStringLiteral("abc=def"));
    EXPECT_EQ(drug.value(QStringLiteral("Jet OLEDB:System database")), QStringLiteral("/opt/dxo/QEL.mdw"));
    EXPECT_FALSE(drug.contains(QStringLiteral("Initial Catalog")));

    // Spaces around the data source are dropped: ' /srv/share/clients.mdb ' reads as
    // '/srv/share/clients.mdb'.
    const ConnectionString client = ConnectionString::parse(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source= /srv/share/clients.mdb "));
    EXPECT_EQ(client.dataSource(), QStringLiteral("/srv/share/clients.mdb"));
}

TEST(ConnectionString, QuotedValuesKeepSemicolonsAndQuotes)
{
    // Each value must survive quoteValue and then parse unchanged, its padding included, without
    // swallowing the User ID that follows.
    const QStringList awkward{QStringLiteral("/data/a;b/qelclients.mdb"), QStringLiteral("\"quoted\""),
                              QStringLiteral(" padded "), QStringLiteral("it's;\"both\""),
                              QStringLiteral("/plain/path.mdb")};
    for (const QString &value : awkward) {
        const QString text = QStringLiteral("Provider=X;Data Source=") + ConnectionString::quoteValue(value)
                             + QStringLiteral(";User ID=u");
        const ConnectionString parsed = ConnectionString::parse(text);
        EXPECT_EQ(parsed.dataSource(), value) << text.toStdString();
        EXPECT_EQ(parsed.value(QStringLiteral("User ID")), QStringLiteral("u"));
    }
    // A value that needs no quotes comes back as it is.
    EXPECT_EQ(ConnectionString::quoteValue(QStringLiteral("/plain/path.mdb")), QStringLiteral("/plain/path.mdb"));
    // Single quotes also delimit a value.
    EXPECT_EQ(ConnectionString::parse(QStringLiteral("Data Source='a;b'")).dataSource(), QStringLiteral("a;b"));
}

TEST(ConnectionString, MalformedStringsAreRefusedWithoutEchoingThem)
{
    // In turn: a part without '=', an unclosed quote, the same key twice in differing case, and an
    // empty key; each carries a password that must not appear in the error.
    const QStringList bad{QStringLiteral("Provider=X;Password=secret1;garbage"),
                          QStringLiteral("Provider=X;Data Source=\"unclosed;Password=secret1"),
                          QStringLiteral("Provider=X;Data Source=a;data source=b;Password=secret1"),
                          QStringLiteral("=X;Password=secret1")};
    for (const QString &text : bad) {
        try {
            ConnectionString::parse(text);
            // Reaching here means parse accepted the string.
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const DxoError &e) {
            EXPECT_FALSE(e.description().contains(QStringLiteral("secret1")));
        }
    }
}
