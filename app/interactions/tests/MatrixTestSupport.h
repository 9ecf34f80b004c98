#pragma once

#include "ClassCode.h"
#include "Forms.h"
#include "ForwardingInterax.h"
#include "InteractionMatrix.h"
#include "Interaxiom.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"
#include "WidgetTestInput.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace MatrixTest {

// Generic names in list order: Abcdef (1), Amoxicillin (2), Carprofen (3), Meloxicam (4),
// Prednisolone (5), Xylazine (6), Zonisamide (7). Carprofen and Meloxicam are NSAIDs (10),
// Prednisolone a corticosteroid (11), Abcdef and Amoxicillin antibiotics (12). Carprofen and
// Prednisolone have general texts and interact with each other and with each other's
// category; Carprofen also with the antibiotics. Xylazine and Zonisamide interact with nothing.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (6, 'Xylazine', '', '', ''), (1, 'Abcdef', '', '', ''), (3, 'Carprofen', '', '', ''),"
    " (2, 'Amoxicillin', '', '', ''), (5, 'Prednisolone', '', '', ''), (4, 'Meloxicam', '', '', ''),"
    " (7, 'Zonisamide', '', '', '');"
    "INSERT INTO categories VALUES (10, 'NSAIDs'), (11, 'Corticosteroids'), (12, 'Antibiotics');"
    "INSERT INTO drugsToCategories VALUES (3, 10), (4, 10), (5, 11), (1, 12), (2, 12);"
    "INSERT INTO generalInteractionMsgs VALUES (3, 'Watch the kidneys.'), (5, 'Raises blood glucose.');"
    "INSERT INTO interactionsDrugToDrug VALUES (3, 5, 'Ulcers.'), (5, 3, 'Ulcers, again.');"
    "INSERT INTO interactionsDrugToCategory VALUES (3, 11, 'Steroids and NSAIDs.'),"
    " (5, 10, 'NSAIDs and steroids.'), (3, 12, 'Antibiotics and NSAIDs.');";

// What the window handed the engine for one check.
struct EngineCall {
    QList<qint16> drugID;
    qint16 numberOfDrugsToCheck;
    bool tokenForFirstDrug;
    qsizetype dates;
    QString progressCaption; // the progress label as the check began
};

// Takes the window's checks for a real checker and records what each was given.
class RecordingInterax : public ForwardingInterax<Interaxiom> {
public:
    explicit RecordingInterax(QList<EngineCall> *calls) : m_calls(calls) {}

    void Interax(QList<qint16> &drugID, qint16 &n, ProgressLabel *Progresso, const QString &ClassCode,
                 const QList<QDate> &dates) override
    {
        m_calls->append({drugID, n, !drugID.isEmpty() && IsValidClassCode(ClassCode, drugID.at(0)), dates.size(),
                         Progresso ? Progresso->Caption() : QString()});
        m_real.Interax(drugID, n, Progresso, ClassCode, dates);
    }
    void Interax(QList<qint16> &drugID, qint16 &n, ProgressLabel *Progresso, const QString &ClassCode,
                 const QString &dates) override
    {
        m_calls->append({drugID, n, !drugID.isEmpty() && IsValidClassCode(ClassCode, drugID.at(0)),
                         dates.isEmpty() ? 0 : dates.count(QLatin1Char(',')) + 1,
                         Progresso ? Progresso->Caption() : QString()});
        m_real.Interax(drugID, n, Progresso, ClassCode, dates);
    }

private:
    QList<EngineCall> *m_calls;
};

// While it lives, "KORIAX.Interaxiom" makes recording checkers; then whatever made them before.
class RecordingEngine {
public:
    QList<EngineCall> calls;

private:
    const ObjectFactory::Override m_engine{QStringLiteral("KORIAX.Interaxiom"), [this] {
        return std::unique_ptr<FactoryObject>(std::make_unique<RecordingInterax>(&calls));
    }};
};

// The drug IDs a check over `kept` hands the engine: those drugs, then zeros up to ten.
inline QList<qint16> tenPlaces(QList<qint16> kept)
{
    while (kept.size() < 10)
        kept.append(0);
    return kept;
}

// The interaction window over a drug database, loaded as the main window loads it (hidden,
// boxes filled once) and opened with frmInit("").
class MatrixWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildDatabase();
        SettingsSetup().PrepareSettingsKey();
        matrix = Forms::get<InteractionMatrix>();
        matrix->popLists();
        matrix->frmInit(QString());
        matrix->show();
    }

    virtual void buildDatabase()
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
    }

    void TearDown() override
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = matrix->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QComboBox *box(int index) const { return control<QComboBox>(QStringLiteral("Combo_%1").arg(index)); }
    QListWidget *list(int n) const { return control<QListWidget>(QStringLiteral("List%1").arg(n)); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }
    QString caption(const char *name) const { return control<QLabel>(QLatin1String(name))->text(); }

    // Which boxes are enabled, "1" or "0" for each of the ten.
    QString openBoxes() const
    {
        QString open;
        for (int i = 0; i < 10; ++i)
            open += box(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return open;
    }

    static QStringList texts(const QListWidget *list) { return WidgetTestInput::listTexts(list); }

    QStringList prompts() const { return messages.prompts(); }

    // Types into box `index` as the user does: '<' is Backspace, '\n' Enter, '^' selects the
    // whole text first.
    void type(int index, const QString &keys) const
    {
        QComboBox *target = box(index);
        target->setFocus();
        WidgetTestInput::typeKeys(target, keys);
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    InteractionMatrix *matrix = nullptr;
};

}
