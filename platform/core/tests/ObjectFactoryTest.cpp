/*
 * Tests the object factory's registry. It checks lookup by identifier without regard to case, and
 * error 429 for an unknown identifier or for an object lacking the requested interface. It also
 * checks that Override scopes replace or hide a registration and restore it on exit. Greeter is
 * the interface that is requested: EnglishGreeter provides it and Mute does not.
 */
#include "DxoError.h"
#include "ObjectFactory.h"

#include <gtest/gtest.h>

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

class EnglishGreeter : public FactoryObject, public Greeter {
public:
    QString greet() const override { return QStringLiteral("Hello"); }
};

class Mute : public FactoryObject {};

// The identifiers are registered in upper case, and the tests look them up in lower and mixed
// case.
DXO_REGISTER_CLASS("TESTLIB.EnglishGreeter", EnglishGreeter);
DXO_REGISTER_CLASS("TESTLIB.Mute", Mute);

TEST(ObjectFactory, CreatesByIdentifierIgnoringCase)
{
    auto greeter = ObjectFactory::createAs<Greeter>(QStringLiteral("testlib.englishgreeter"));
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->greet(), QStringLiteral("Hello"));
    EXPECT_TRUE(ObjectFactory::isRegistered(QStringLiteral("TestLib.EnglishGreeter")));
}

TEST(ObjectFactory, UnknownIdentifierOrMissingInterfaceIsError429)
{
    // "Nobody" was never registered, and Mute is registered but is no Greeter; both must give 429.
    for (const char *id : {"TESTLIB.Nobody", "TESTLIB.Mute"}) {
        try {
            ObjectFactory::createAs<Greeter>(QString::fromLatin1(id));
            FAIL() << id;
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), 429) << id;
        }
    }
}

TEST(ObjectFactory, AnOverrideStandsInForItsLifeAndThenPutsBackWhatWasThere)
{
    class Stand : public FactoryObject, public Greeter {
    public:
        QString greet() const override { return QStringLiteral("Stand-in"); }
    };
    const QString id = QStringLiteral("TESTLIB.EnglishGreeter");
    {
        // The override's identifier is written in a different case, yet it still replaces the
        // registration under id.
        ObjectFactory::Override stand(QStringLiteral("testlib.ENGLISHGREETER"),
                                      [] { return std::unique_ptr<FactoryObject>(std::make_unique<Stand>()); });
        EXPECT_EQ(ObjectFactory::createAs<Greeter>(id)->greet(), QStringLiteral("Stand-in"));
        {
            // An empty creator hides the identifier completely, even over the outer override.
            ObjectFactory::Override nothing(id, {});
            EXPECT_FALSE(ObjectFactory::isRegistered(id));
            EXPECT_THROW(ObjectFactory::create(id), DxoError);
        }
        // Leaving the inner scope brings back the outer override, not the registered class.
        EXPECT_EQ(ObjectFactory::createAs<Greeter>(id)->greet(), QStringLiteral("Stand-in"));
    }
    EXPECT_EQ(ObjectFactory::createAs<Greeter>(id)->greet(), QStringLiteral("Hello"));

    // An identifier nobody registered is unknown again afterwards.
    const QString fresh = QStringLiteral("TESTLIB.Fresh");
    {
        // An override can also introduce an identifier that had no registration at all.
        ObjectFactory::Override stand(fresh, [] { return std::unique_ptr<FactoryObject>(std::make_unique<Stand>()); });
        EXPECT_TRUE(ObjectFactory::isRegistered(fresh));
    }
    EXPECT_FALSE(ObjectFactory::isRegistered(fresh));
}

}
