#include "KorprintTestSupport.h"

#include "ObjectFactory.h"

namespace {

using KorprintTest::CarprofenTexts;
using KorprintTest::RecordingClientInfoByDrug;

class ClientInfoSelection : public KorprintTest::KorprintFixture {};

// Each (animalType, animalSize) pair asks the client-information query its own way, on both
// sheets; the refused pairs (a size that is none of the three words, a type the drug database
// does not name) stop before any query, template or print.
TEST_F(ClientInfoSelection, EachArgumentPairAsksTheQueryItsWayAndTheRefusedOnesPrintNothing)
{
    QStringList calls;
    const ObjectFactory::Override recording(QStringLiteral("KORMONO.ClientInfoByDrug"), [&calls] {
        return std::unique_ptr<FactoryObject>(std::make_unique<RecordingClientInfoByDrug>(calls));
    });
    const QString bySize = QStringLiteral("createRS SIZE=[%1]");
    const QString byType = QStringLiteral("createRSType AnimalType=[%1] AnimalSize=[%2]");
    const struct {
        const char *type;
        const char *size;
        QString query; // "" for a refused pair
        QStringList texts;
    } cases[] = {
        {"", "Both", bySize.arg(""), CarprofenTexts},
        {"", "Small", bySize.arg("Small"), {"Give with food.", "Watch cats closely.", "For every animal."}},
        {"", "Large", bySize.arg("Large"), {"Not for foals.", "Horses only.", "For every animal."}},
        {"Cats", "Small", byType.arg("Cats", "Small Animal"), {"Give with food.", "Watch cats closely.", "For every animal."}},
        {"Horses", "Large", byType.arg("Horses", "Large Animal"), {"Not for foals.", "Horses only.", "For every animal."}},
        {"Dogs", "Small", byType.arg("Dogs", "Small Animal"), {"Give with food.", "For every animal."}},
        // A type without a size asks for " Animal": the type's rows and those of size "General".
        {"Cats", "", byType.arg("Cats", " Animal"), {"Watch cats closely.", "For every animal."}},
        {"Cats", "Both", byType.arg("Cats", "Both Animal"), {"Watch cats closely.", "For every animal."}},
        // No type: the size must be one of the three words exactly.
        {"", "", QString(), {}},
        {"", "small", QString(), {}},
        {"", "SMALL", QString(), {}},
        {"", "Both ", QString(), {}},
        {"", "Medium", QString(), {}},
        // A type the drug database does not name, whatever the size.
        {"Dog", "Small", QString(), {}},
        {"Cows", "Large", QString(), {}},
        {"Catz", "", QString(), {}},
        // The database compares types without case.
        {"cats", "Small", byType.arg("cats", "Small Animal"), {"Give with food.", "Watch cats closely.", "For every animal."}},
    };
    const struct {
        const char *name;
        void (QELComPrint::*print)(qint16, bool, const QString &, const QString &);
    } methods[] = {{"PrintClientInfo", &QELComPrint::PrintClientInfo}, {"PrintDrugInfo", &QELComPrint::PrintDrugInfo}};

    for (const auto &method : methods) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(method.name) + " type [" + c.type + "] size [" + c.size + "]");
            calls.clear();
            forgetPrint();
            QELComPrint printer;
            const std::optional<DxoError> error =
                errorOf([&] { (printer.*method.print)(5, false, QLatin1String(c.type), QLatin1String(c.size)); });
            if (c.query.isEmpty()) {
                ASSERT_TRUE(error);
                EXPECT_EQ(error->number(), ErrorNumber::InvalidArgument);
                EXPECT_EQ(error->source(), QStringLiteral("KORPRINT"));
                // The error quotes the argument at fault: the type when there is one, else the size.
                const QLatin1String wrong(*c.type ? c.type : c.size);
                EXPECT_TRUE(error->description().contains(QStringLiteral("\"%1\"").arg(wrong)))
                    << error->description().toStdString();
                EXPECT_EQ(calls, QStringList());
                EXPECT_FALSE(printed());
                continue;
            }
            ASSERT_FALSE(error) << error->description().toStdString();
            EXPECT_EQ(calls, (QStringList{"drugID 5", c.query, "cleanup"}));
            EXPECT_TRUE(printed());
            const QString clientInfo = filled("txtClientInfo");
            for (const QString &text : CarprofenTexts)
                EXPECT_EQ(clientInfo.contains(text), c.texts.contains(text)) << text.toStdString();
        }
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
