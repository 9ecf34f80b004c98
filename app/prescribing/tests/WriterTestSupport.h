#pragma once

#include "Forms.h"
#include "IMainWindow.h"
#include "InterfaceWindows.h"
#include "KorbaseTestEnvironment.h"
#include "PrescriptionGenerator.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"
#include "Today.h"
#include "WidgetTestInput.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace WriterTest {

// Generic names in list order: Abcdef (no brands), Amoxicillin, Carprofen, Xylazine. The brand
// Twinbrand belongs to Amoxicillin and to Carprofen. Animal types in display order: General,
// Cattle, Cat, Dog, Horse.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (2, 'Xylazine', '', '', ''), (1, 'Abcdef', '', '', ''), (5, 'Carprofen', '', '', ''),"
    " (4, 'Amoxicillin', '', '', '');"
    "INSERT INTO brandNames VALUES (5, 'Rimadyl'), (4, 'Amoxi-Tabs'), (5, 'Novox'), (4, 'Twinbrand'),"
    " (5, 'Twinbrand');"
    "INSERT INTO animalTypes VALUES ('Dog', 'Small Animal', 3), ('General', 'Small Animal', 0),"
    " ('Cattle', 'Large Animal', 1), ('Cat', 'Small Animal', 2), ('Horse', 'Large Animal', 4);";

// Two clients named Lee (Rex; Bella and Max), Adams without patients, Smith with Tom.
inline const char *const ClientRows =
    "INSERT INTO clients (Client_ID, Name) VALUES (1, 'Lee'), (2, 'Lee'), (3, 'Adams'), (4, 'Smith');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (10, 1, 'Rex', 'Canine', 'Small Animal'), (12, 2, 'Bella', 'Canine', 'Small Animal'),"
    " (13, 2, 'Max', 'Feline', 'Small Animal'), (11, 4, 'Tom', 'Feline', 'Small Animal');";

inline const QDate FixedToday(2026, 3, 4);

// The main window as the writer sees it: the drug on show, or none.
class FakeMainWindow : public QWidget, public IMainWindow {
public:
    bool hasCurrentDrug() const override { return !drugName.isEmpty(); }
    qint16 currentDrugId() const override { return drugId; }
    QString currentDrugName() const override { return drugName; }
    void ShowDrugByGeneric_Name(const QString &, bool) override {}
    void refreshClientPatientSearchBy() override { ++searchRefreshes; }

    QString drugName;
    int searchRefreshes = 0;
    qint16 drugId = 0;
};

// The writer over the small databases, opened as the main window opens it.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InterfaceWindows::serveAll();
        buildDatabases();
        SettingsSetup().PrepareSettingsKey();
        main = Forms::get<FakeMainWindow>();
    }

    virtual void buildDatabases()
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(ClientRows));
    }

    void TearDown() override
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the writer if needed and runs frmInit with `drug` on show ("" for none).
    PrescriptionGenerator *open(const QString &drug = QString(), qint16 id = 0)
    {
        main->drugName = drug;
        main->drugId = id;
        writer = Forms::get<PrescriptionGenerator>();
        writer->frmInit();
        return writer;
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = writer->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QComboBox *box(const char *name) const { return control<QComboBox>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }
    QString caption(const char *name) const { return control<QLabel>(QLatin1String(name))->text(); }

    // Types into a box as the user does: '<' is Backspace, '\n' is Enter, '^' selects the
    // whole text first.
    static void type(QWidget *target, const QString &keys)
    {
        WidgetTestInput::typeKeys(target, keys);
    }

    // Picks the entry holding `id` from the box's list, as a click in the list does; with a
    // text, the entry of that text holding `id`.
    static void pick(QComboBox *box, qint32 id, const QString &text = QString())
    {
        int index = -1;
        for (int i = 0; i < box->count() && index < 0; ++i) {
            if (box->itemData(i).toInt() == id && (text.isEmpty() || box->itemText(i) == text))
                index = i;
        }
        ASSERT_GE(index, 0) << id;
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    static void pickText(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    static QStringList entries(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // The seven buttons that need a drug, in the order Command1, 2, 4, 5, 7, 8, 9.
    QList<bool> drugButtonsEnabled() const
    {
        QList<bool> states;
        for (const char *name : {"Command1", "Command2", "Command4", "Command5", "Command7", "Command8", "Command9"})
            states << button(name)->isEnabled();
        return states;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    Today::Scope today{[] { return FixedToday; }};
    FakeMainWindow *main = nullptr;
    PrescriptionGenerator *writer = nullptr;
};

}
