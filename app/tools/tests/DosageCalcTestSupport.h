#pragma once

#include "Beep.h"
#include "DosageCalc.h"
#include "DosageCalculation.h"
#include "DxoError.h"
#include "Forms.h"
#include "IDosage_Calculator.h"
#include "IMainWindow.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "SettingsSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace DosageTest {

// Generic names in list order: Abcdef (nothing else), Amoxicillin (veterinary forms only),
// Carprofen (dosages of two sizes, both forms), Xylazine. Sizes sort Small before Large, types
// within them by their Sequencer.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (2, 'Xylazine', '', '', ''), (1, 'Abcdef', '', '', ''), (5, 'Carprofen', '', '', ''),"
    " (4, 'Amoxicillin', '', '', '');"
    "INSERT INTO animalSizes (Animal_Size, Sequencer) VALUES ('Large Animal', 2), ('Small Animal', 1);"
    "INSERT INTO animalTypes (Animal_Type, Animal_Size, Sequencer) VALUES ('Equine', 'Large Animal', 3),"
    " ('Canine', 'Small Animal', 1), ('Feline', 'Small Animal', 2), ('General', 'General', 0);"
    "INSERT INTO dosages (DrugID, Animal_Type, Animal_Size, Dosage_Info) VALUES"
    " (5, 'Equine', 'Large Animal', '0.7 mg/kg IV once daily.'),"
    " (5, 'Canine', 'Small Animal', '2.2 mg/kg PO q12h' || char(13) || char(10) || 'or 4.4 mg/kg q24h.'),"
    " (5, 'General', 'Large Animal', 'Not for food animals.'),"
    " (5, 'Feline', 'Small Animal', '4 mg/kg SC once.'),"
    " (2, 'Equine', 'Large Animal', '1.1 mg/kg IV.');"
    "INSERT INTO drugForms (DrugID, Target, Forms) VALUES (5, 'Veterinary', 'Tablets 25 mg, 75 mg, 100 mg'),"
    " (5, 'Human', 'None (withdrawn)'), (4, 'Veterinary', 'Tablets 50 mg'), (4, 'Other', 'Ignored');";

// The main window as the calculator sees it: a top-level window somewhere on the screen.
class FakeMainWindow : public QWidget, public IMainWindow {
public:
    bool hasCurrentDrug() const override { return false; }
    qint16 currentDrugId() const override { return 0; }
    QString currentDrugName() const override { return {}; }
    void ShowDrugByGeneric_Name(const QString &, bool) override {}
    void refreshClientPatientSearchBy() override {}
};

// What the calculator asked of the dosage components it created, in order.
struct ComponentLog {
    int created = 0;
    QStringList calls;
    QString reply = QStringLiteral("Recorded dosage");
    std::function<void()> failure; // run by CalculateDosage when set
};

inline QString number(float value)
{
    return QString::number(double(value), 'g', 7);
}

inline QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

class RecordingDosageCalculator : public FactoryObject, public IDosage_Calculator {
public:
    explicit RecordingDosageCalculator(ComponentLog &log) : m_log(log) { ++m_log.created; }

    void setWeight(float weight) override { m_log.calls << QStringLiteral("Weight=") + number(weight); }
    void setWeightUnit(int unit) override { m_log.calls << QStringLiteral("WeightUnit=%1").arg(unit); }
    void setDosageForm(int form) override { m_log.calls << QStringLiteral("DosageForm=%1").arg(form); }
    void setTabletStrength(float mg) override { m_log.calls << QStringLiteral("TabletStrength=") + number(mg); }
    void setLiquidAmount(float mg) override { m_log.calls << QStringLiteral("LiquidAmount=") + number(mg); }
    void setLiquidVolume(float ml) override { m_log.calls << QStringLiteral("LiquidVolume=") + number(ml); }
    QString CalculateDosage(float dose, float per, bool perSquareMetre, bool isCat) override
    {
        m_log.calls << QStringLiteral("CalculateDosage(%1, %2, %3, %4)")
                           .arg(number(dose), number(per), flag(perSquareMetre), flag(isCat));
        if (m_log.failure)
            m_log.failure();
        return m_log.reply;
    }

private:
    ComponentLog &m_log;
};

// The calculator over the small drug database with the dosage page, a recording message
// service and (unless a test asks for the real one) a recording dosage component.
class DosageCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(DosageCalc::DosagePage),
                    env.programFile(DosageCalc::DosagePage));
        SettingsSetup().PrepareSettingsKey();
        recordComponents();
    }

    void TearDown() override
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void recordComponents()
    {
        component.emplace(DosageCalculation::ComponentId, [this] {
            return std::unique_ptr<FactoryObject>(std::make_unique<RecordingDosageCalculator>(log));
        });
    }
    // The component of the program, KORDOSE's.
    void useRealComponent() { component.reset(); }

    // Loads the calculator and shows it as the active window, so that keys and clicks move
    // the focus as for the user.
    DosageCalc *open()
    {
        window = Forms::get<DosageCalc>();
        window->frmInit();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(QLatin1String(name)); }
    QComboBox *box(const char *name) const { return control<QComboBox>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }
    QRadioButton *option(const char *name) const { return control<QRadioButton>(QLatin1String(name)); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(QLatin1String(name)); }
    QString text(const char *name) const { return control<QPlainTextEdit>(QLatin1String(name))->toPlainText(); }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Types as the user does: '<' is Backspace, '\n' Enter, '^' selects the whole text first
    // (the box's own Ctrl+A is a refused key in the number boxes).
    static void type(QWidget *target, const QString &keys)
    {
        for (QChar key : keys) {
            if (key == QLatin1Char('<')) {
                QTest::keyClick(target, Qt::Key_Backspace);
            } else if (key == QLatin1Char('\n')) {
                QTest::keyClick(target, Qt::Key_Return);
            } else if (key == QLatin1Char('^')) {
                if (auto *line = qobject_cast<QLineEdit *>(target))
                    line->selectAll();
                else if (auto *combo = qobject_cast<QComboBox *>(target))
                    combo->lineEdit()->selectAll();
            } else {
                QTest::keyClicks(target, QString(key));
            }
        }
    }
    // Empties a number box as the user does, with its text selected and Backspace.
    static void empty(QLineEdit *box)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    static void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2)); }
    void calculate() const { click(button("cmdCalculate")); }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    ComponentLog log;
    std::optional<ObjectFactory::Override> component;
    DosageCalc *window = nullptr;
};

}
