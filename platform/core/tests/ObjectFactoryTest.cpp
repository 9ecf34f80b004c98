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
    for (const char *id : {"TESTLIB.Nobody", "TESTLIB.Mute"}) {
        try {
            ObjectFactory::createAs<Greeter>(QString::fromLatin1(id));
            FAIL() << id;
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), 429) << id;
        }
    }
}

}
