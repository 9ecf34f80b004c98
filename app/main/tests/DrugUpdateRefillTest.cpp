// An update from the File menu that adds a drug and removes one, with every window that lists
// drugs open: each lists the new database's drugs afterwards, and a drug on show that is gone
// is cleared while one that stays keeps its place.
#include "MainWindowTestSupport.h"

#include "DosageCalc.h"
#include "DxoSettingsKey.h"
#include "InteractionMatrix.h"
#include "PrescriptionGenerator.h"
#include "RegistryComponent.h"
#include "TestSqlite.h"
#include "UpdateServiceOptions.h"
#include "VersionRecord.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using MainTest::MainWindowTest;

const QStringList GenericBefore = {"Abcdef", "Abcdefgh", "Amoxicillin", "Carprofen", "Xylazine"};
const QStringList GenericAfter = {"Abcdef", "Abcdefgh", "Amoxicillin", "Xylazine", "Zonisamide"};

class DrugUpdateRefill : public MainWindowTest {
protected:
    // Publishes, in a folder feed the user settings name, the drug database of now as build
    // 2 without Carprofen (and its brands) and with Zonisamide.
    void publishUpdate()
    {
        const QString drugDatabase = env.programFile(QStringLiteral("QEL.mde"));
        runSqlScript(drugDatabase, QStringLiteral("INSERT INTO versionInfo (version, build, copyright) VALUES "
                                                  "('1.0', '1', 'QEL');"));
        VersionRecord::Read(); // as the start-up does
        const QString newPath = QDir(work.path()).filePath(QStringLiteral("new.mde"));
        ASSERT_TRUE(QFile::copy(drugDatabase, newPath));
        runSqlScript(newPath, QStringLiteral("UPDATE versionInfo SET build = '2';"
                                             "DELETE FROM drugs WHERE DrugID = 5; DELETE FROM brandNames WHERE DrugID = 5;"
                                             "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments)"
                                             " VALUES (6, 'Zonisamide', '', '', '');"
                                             "INSERT INTO brandNames VALUES (6, 'Zonegran');"));
        QFile newFile(newPath);
        ASSERT_TRUE(newFile.open(QIODevice::ReadOnly));
        const QByteArray database = newFile.readAll();
        const QJsonObject manifest{
            {"version", "1.0"}, {"build", 2}, {"file", "QEL-new.mde"}, {"size", double(database.size())},
            {"sha256", QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Sha256).toHex())}};
        const QDir feedDir(feed.path());
        QFile manifestFile(feedDir.filePath(QStringLiteral("manifest.json")));
        ASSERT_TRUE(manifestFile.open(QIODevice::WriteOnly));
        manifestFile.write(QJsonDocument(manifest).toJson());
        manifestFile.close();
        ASSERT_TRUE(QFile::copy(newPath, feedDir.filePath(QStringLiteral("QEL-new.mde"))));
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        RegistryComponent::shared()
            .KeyFromPath(DxoSettingsKey::userPath())
            .Values()
            .Add(UpdateServiceOptions::sourceValueName(), feed.path());
    }

    void updateFromTheMenu()
    {
        messages.answerNext(MsgResult::Yes);
        control<QAction>(QStringLiteral("mnuFileUpdateDB"))->trigger();
        ASSERT_EQ(messages.boxes().size(), 2);
        EXPECT_EQ(messages.boxes().last().prompt, QStringLiteral("Your drug database was updated successfully."));
    }

    // Types into an editable box as the user does (its "Change" follows the edit).
    static void typeInto(QComboBox *box, const QString &text) { QTest::keyClicks(box, text); }

    static QComboBox *comboOf(QWidget *window, const QString &name)
    {
        auto *found = window->findChild<QComboBox *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTemporaryDir feed;
    QTemporaryDir work;
};

TEST_F(DrugUpdateRefill, EveryOpenDrugListShowsTheNewDatabaseAndADrugThatIsGoneIsCleared)
{
    ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QStringLiteral("/DosageInfo.htm"),
                            env.programFile(QStringLiteral("DosageInfo.htm"))));
    publishUpdate();
    load();

    // The writer chose Amoxicillin, shown in the main window when it opened; the main window
    // then shows Carprofen.
    main->ShowDrugByGeneric_Name(QStringLiteral("Amoxicillin"));
    auto *writer = Forms::get<PrescriptionGenerator>();
    writer->frmInit();
    ASSERT_TRUE(writer->DrugChosen());
    main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));

    // The interaction window checks Amoxicillin, Carprofen and Xylazine.
    auto *matrix = Forms::get<InteractionMatrix>();
    matrix->frmInit(QStringLiteral("Amoxicillin"));
    typeInto(comboOf(matrix, QStringLiteral("Combo_1")), QStringLiteral("Car"));
    typeInto(comboOf(matrix, QStringLiteral("Combo_2")), QStringLiteral("Xyl"));
    ASSERT_EQ(comboOf(matrix, QStringLiteral("Combo_2"))->currentText(), QStringLiteral("Xylazine"));
    ASSERT_TRUE(comboOf(matrix, QStringLiteral("Combo_3"))->isEnabled());

    // The dosage calculator shows Carprofen's dosages.
    auto *calculator = Forms::get<DosageCalc>();
    QComboBox *calculatorDrug = comboOf(calculator, QStringLiteral("cmbDrug"));
    typeInto(calculatorDrug, QStringLiteral("Car"));
    calculator->findChild<QPushButton *>(QStringLiteral("cmdShow"))->click();
    ASSERT_TRUE(calculator->findChild<QLabel *>(QStringLiteral("lblSelectADrug"))->isHidden());

    ASSERT_EQ(entries(box(1)), GenericBefore);
    updateFromTheMenu();

    // Every list holds the new database's drugs.
    EXPECT_EQ(entries(box(1)), GenericAfter);
    EXPECT_EQ(entries(box(2)), (QStringList{"Amoxi-Tabs", "Zonegran"}));
    EXPECT_EQ(entries(comboOf(matrix, QStringLiteral("Combo_0"))), GenericAfter);
    EXPECT_EQ(entries(comboOf(matrix, QStringLiteral("Combo_9"))), GenericAfter);
    EXPECT_EQ(entries(calculatorDrug), GenericAfter);
    EXPECT_EQ(entries(comboOf(writer, QStringLiteral("PGDrugComboBox"))), GenericAfter);
    EXPECT_EQ(entries(comboOf(writer, QStringLiteral("PGDrugComboBoxBrand"))), (QStringList{"Amoxi-Tabs", "Zonegran"}));

    // The main window's Carprofen is gone: no drug is on show.
    EXPECT_FALSE(main->hasCurrentDrug());
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("callingGenName"));
    auto *tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
    EXPECT_FALSE(tabs->isTabEnabled(QELInterfaceMain::DrugInfoTab));
    EXPECT_NE(tabs->currentIndex(), int(QELInterfaceMain::DrugInfoTab));
    EXPECT_FALSE(button(QStringLiteral("SrchBtn"))->isEnabled());

    // The writer's Amoxicillin stays chosen.
    EXPECT_TRUE(writer->DrugChosen());
    EXPECT_EQ(comboOf(writer, QStringLiteral("PGDrugComboBox"))->currentText(), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(writer->drugId(), std::optional<qint16>(4));

    // The interaction window's Carprofen drops out; Xylazine moves up a box.
    QStringList boxTexts;
    for (int i = 0; i < 4; ++i)
        boxTexts << comboOf(matrix, QStringLiteral("Combo_%1").arg(i))->currentText();
    EXPECT_EQ(boxTexts, (QStringList{"Amoxicillin", "Xylazine", "", ""}));
    EXPECT_TRUE(comboOf(matrix, QStringLiteral("Combo_2"))->isEnabled());
    EXPECT_FALSE(comboOf(matrix, QStringLiteral("Combo_3"))->isEnabled());
    EXPECT_EQ(matrix->boxes().BoxDrugID(1), 2);

    // The dosage calculator's Carprofen page and box are cleared.
    EXPECT_EQ(calculatorDrug->currentText(), QString());
    EXPECT_FALSE(calculator->findChild<QPushButton *>(QStringLiteral("cmdShow"))->isEnabled());
    EXPECT_FALSE(calculator->findChild<QLabel *>(QStringLiteral("lblSelectADrug"))->isHidden());

    // A drug the update added can be found and chosen.
    typeInto(calculatorDrug, QStringLiteral("Zon"));
    EXPECT_EQ(calculatorDrug->currentText(), QStringLiteral("Zonisamide"));
    EXPECT_EQ(calculatorDrug->currentData().toInt(), 6);
    main->ShowDrugByGeneric_Name(QStringLiteral("Zonisamide"));
    EXPECT_EQ(main->currentDrugId(), 6);
}

}
