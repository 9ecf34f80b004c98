#pragma once

#include "HtmlView.h"
#include "MainWindowTestSupport.h"
#include "RegistryComponent.h"
#include "WidgetTestInput.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace MainTest {

// Monograph content for the small drug database: Carprofen (5) has every topic, sizes and
// types including "General", two general messages, a category and two drug interactions,
// comments and both forms; Amoxicillin (4) has veterinary forms "None"; Xylazine (2) has one
// drug interaction and nothing else.
inline const char *const MonographRows =
    "UPDATE drugs SET Pharmacology = 'NSAID.' || char(13, 10) || 'Prefers COX-2.', Indications = 'Osteoarthritis',"
    " Comments = 'Check liver values.' WHERE DrugID = 5;"
    "UPDATE drugs SET Pharmacology = 'Aminopenicillin.' WHERE DrugID = 4;"
    "INSERT INTO animalSizes VALUES ('Small Animal', 1), ('Large Animal', 2);"
    "INSERT INTO animalTypes VALUES ('General', 'Small Animal', 0), ('Canine', 'Small Animal', 1),"
    " ('Feline', 'Small Animal', 2), ('Equine', 'Large Animal', 3);"
    "INSERT INTO dosages VALUES (5, 'Equine', 'Large Animal', '0.7 mg/kg IV'), (5, 'Canine', 'Small Animal', '4.4 mg/kg'),"
    " (5, 'General', 'Small Animal', 'With food');"
    "INSERT INTO contraindications VALUES (5, 'Feline', 'Small Animal', 'Repeated doses'),"
    " (5, 'General', 'Small Animal', 'Bleeding disorders');"
    "INSERT INTO washout_Periods VALUES (5, 7, 'Wait 7 days.' || char(13, 10) || 'Then switch.');"
    "INSERT INTO generalInteractionMsgs VALUES (5, 'G1' || char(13, 10) || 'G2'), (5, 'second message');"
    "INSERT INTO interactionsDrugToCategory VALUES (5, 1, 'Watch the kidneys.');"
    "INSERT INTO interactionsDrugToDrug VALUES (5, 2, 'Xylazine note'), (5, 4, 'Amoxicillin note'),"
    " (2, 5, 'Carprofen note');"
    "INSERT INTO drugForms VALUES (5, 'Veterinary', 'Tablets 25 mg'), (5, 'Human', 'None'), (4, 'Veterinary', 'None'),"
    " (4, 'Human', 'Capsules');"
    "INSERT INTO clientInfo VALUES (5, 'Canine', 'Small Animal', 'Give with food.'),"
    " (5, 'General', 'General', 'Keep out of reach of children.'), (5, 'General', 'Small Animal', 'Watch for vomiting.');";

// The main window over the small databases with monograph content, loaded.
class MonographTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        runScript(env.programFile(QStringLiteral("QEL.mde")), QLatin1String(MonographRows));
        // Carprofen has comments; the tests that want the reminder switch it on.
        setSetting(QStringLiteral("ShowCommentsReminder"), QStringLiteral("False"));
        load();
    }

    void show(const QString &name, bool fromHistory = false) { main->ShowDrugByGeneric_Name(name, fromHistory); }
    // Runs a handler as the event loop would: an escaping error is shown, not thrown.
    void click(const QString &buttonName) { button(buttonName)->click(); }

    QString monographText() const { return main->drugInfoPane()->pane(1)->toPlainText(); }
    QString clientInfoText() const { return main->clientInfoPane()->pane(0)->toPlainText(); }
    QString boxText(const QString &name) const { return control<QPlainTextEdit>(name)->toPlainText(); }
    QListWidget *list(const QString &name) const { return control<QListWidget>(name); }
    static QStringList items(const QListWidget *list) { return WidgetTestInput::listTexts(list); }
    // Clicks the entry `text` of a list as a user would.
    static void clickEntry(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    int currentTab() const { return control<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(); }
    void setSetting(const QString &name, const QString &value) const
    {
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO")).Values().Add(name, value);
    }
    void removeSetting(const QString &name) const
    {
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO")).Values().Remove(name);
    }
};

}
