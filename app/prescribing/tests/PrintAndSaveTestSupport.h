#pragma once

#include "ClassCode.h"
#include "HistoryTestSupport.h"
#include "ForwardingInterax.h"
#include "Interaxiom.h"
#include "MessageService.h"
#include "ModalSteps.h"
#include "ObjectFactory.h"
#include "OneDrugInterax.h"
#include "PrescriptionPrint.h"
#include "ProgressLabel.h"
#include "Settings.h"
#include "WidgetTestInput.h"
#include "WriterTestSupport.h"

#include <QListWidget>

namespace PrintAndSaveTest {

// Generic names in list order: Abcdef (1), Amoxicillin (2), Carprofen (3), Factor [VIII] (9),
// Meloxicam (4), Prednisolone (5), Vitamin B: complex (8), Xylazine (6). Carprofen and
// Meloxicam are NSAIDs (10), Prednisolone a corticosteroid (11), Abcdef and Amoxicillin
// antibiotics (12). Carprofen and Prednisolone have general texts and interact with each other
// and with each other's category; Carprofen also with the antibiotics. Prednisolone's washout
// period is 10 days, Carprofen's 7. The two names with ":" and "]" interact with each other.
// Xylazine and Abcdef interact with nothing of their own.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (6, 'Xylazine', '', '', ''), (1, 'Abcdef', '', '', ''), (3, 'Carprofen', '', '', ''),"
    " (2, 'Amoxicillin', '', '', ''), (5, 'Prednisolone', '', '', ''), (4, 'Meloxicam', '', '', ''),"
    " (8, 'Vitamin B: complex', '', '', ''), (9, 'Factor [VIII]', '', '', '');"
    "INSERT INTO brandNames VALUES (3, 'Rimadyl');"
    "INSERT INTO categories VALUES (10, 'NSAIDs'), (11, 'Corticosteroids'), (12, 'Antibiotics');"
    "INSERT INTO drugsToCategories VALUES (3, 10), (4, 10), (5, 11), (1, 12), (2, 12);"
    "INSERT INTO generalInteractionMsgs VALUES (3, 'Watch the kidneys.'), (5, 'Raises blood glucose.'),"
    " (8, 'Give with food.');"
    "INSERT INTO interactionsDrugToDrug VALUES (3, 5, 'Ulcers.'), (5, 3, 'Ulcers, again.'),"
    " (8, 9, 'Bleeding.'), (9, 8, 'Bleeding, again.');"
    "INSERT INTO interactionsDrugToCategory VALUES (3, 11, 'Steroids and NSAIDs.'),"
    " (5, 10, 'NSAIDs and steroids.'), (3, 12, 'Antibiotics and NSAIDs.');"
    "INSERT INTO washout_Periods VALUES (5, 10, 'Ten days.'), (3, 7, 'A week.');";

// What print and save says when the printed prescription could not be stored.
inline const QString NotSaved = QStringLiteral("The prescription was printed but NOT saved to the patient's history.");

// Smith's patient Tom (11) receives the prescriptions.
inline constexpr qint32 Tom = 11;

// What a checker was handed.
struct CheckCall {
    QString checker;
    QList<qint16> drugID;
    QList<QDate> dates;
    bool tokenForFirstDrug;
};

template <typename Real>
class RecordingChecker : public ForwardingInterax<Real> {
public:
    RecordingChecker(QString name, QList<CheckCall> *calls) : m_name(std::move(name)), m_calls(calls) {}

    void Interax(QList<qint16> &drugID, qint16 &n, ProgressLabel *Progresso, const QString &ClassCode,
                 const QList<QDate> &dates) override
    {
        m_calls->append({m_name, drugID, dates, !drugID.isEmpty() && IsValidClassCode(ClassCode, drugID.at(0))});
        this->m_real.Interax(drugID, n, Progresso, ClassCode, dates);
    }
    void Interax(QList<qint16> &drugID, qint16 &n, ProgressLabel *Progresso, const QString &ClassCode,
                 const QString &dates) override
    {
        ADD_FAILURE() << "dates handed over as text: " << dates.toStdString();
        this->m_real.Interax(drugID, n, Progresso, ClassCode, dates);
    }

private:
    QString m_name;
    QList<CheckCall> *m_calls;
};

// While it lives, both checkers record what they were handed; then whatever made them before.
class RecordingEngines {
public:
    QList<CheckCall> calls;

private:
    template <typename Real>
    static ObjectFactory::Creator recording(const QString &id, QList<CheckCall> *calls)
    {
        return [id, calls] { return std::unique_ptr<FactoryObject>(std::make_unique<RecordingChecker<Real>>(id, calls)); };
    }

    const ObjectFactory::Override m_oneDrug{QStringLiteral("KORIAX.OneDrugInterax"),
                                            recording<OneDrugInterax>(QStringLiteral("KORIAX.OneDrugInterax"), &calls)};
    const ObjectFactory::Override m_all{QStringLiteral("KORIAX.Interaxiom"),
                                        recording<Interaxiom>(QStringLiteral("KORIAX.Interaxiom"), &calls)};
};

// Message boxes answered by a function of the prompt.
class AnsweringBoxes : public MessageService {
public:
    explicit AnsweringBoxes(std::function<int(const QString &)> answer) : m_answer(std::move(answer)) {}
    int show(const QString &prompt, int style, const QString &, QWidget *) override
    {
        prompts << prompt;
        styles << style;
        return m_answer(prompt);
    }
    QStringList prompts;
    QList<int> styles;

private:
    std::function<int(const QString &)> m_answer;
    MessageService::Scope m_installed{this};
};

// The prescription sheet's print, answered by the test: records each request and answers
// from `answers` (true = printed), then true.
struct FakePrint {
    struct Request {
        qint16 drugID;
        QString genName;
        QString sentence; // what the writer's state offered the print job at that moment
    };
    QList<Request> requests;
    QList<bool> answers;
    std::function<void()> during; // runs inside the print, as a print dialog would
    PrescriptionPrint::Scope scope{[this](qint16 drugID, const QString &genName) {
        auto *state = Forms::loaded<IPrescriptionWriterState>();
        requests.append({drugID, genName, state ? state->prescriptionText() : QString()});
        if (during)
            during();
        return answers.isEmpty() ? true : answers.takeFirst();
    }};
};

class PrintAndSave : public WriterTest::WriterTest {
protected:
    // Dates shown in the United States' short form, whatever the machine's locale.
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WriterTest::WriterTest::SetUp();
    }
    void TearDown() override
    {
        WriterTest::WriterTest::TearDown();
        QLocale::setDefault(m_locale);
    }

    void buildDatabases() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"),
                            QLatin1String(::WriterTest::ClientRows));
    }

    QString clientDatabase() const { return env.programFile(QStringLiteral("qelclients.mdb")); }

    // Earlier prescriptions of Tom: (drug, start, end) in the order saved.
    void giveTom(const QList<std::tuple<qint16, QDate, QDate>> &prescriptions) const
    {
        QString sql;
        for (const auto &[drug, start, end] : prescriptions) {
            sql += QStringLiteral("INSERT INTO patientHistory (PatientId, DrugId, StartDate, EndDate, VetComments, "
                                  "PrescriptionText) VALUES (%1, %2, '%3', '%4', 'earlier', 'earlier');")
                       .arg(Tom)
                       .arg(drug)
                       .arg(start.toString(Qt::ISODate), end.toString(Qt::ISODate));
        }
        runScript(clientDatabase(), sql);
    }

    QList<QStringList> history() const { return HistoryTest::history(clientDatabase()); }

    // The writer with `drug` chosen and Smith's Tom picked, the duration "10" "Days".
    void prescribe(const QString &drug, qint16 id)
    {
        open(drug, id);
        pickText(box("PGClientComboBox"), QStringLiteral("Smith"));
        ASSERT_EQ(writer->PatientID(), Tom);
        edit("txtForAmount")->setText(QStringLiteral("10"));
        pickText(box("cmbForUnits"), QStringLiteral("Days"));
        ASSERT_TRUE(button("Command4")->isEnabled());
    }

    // Presses a button of the writer with `steps` answering the windows it opens.
    void press(const char *name, ModalSteps steps = {})
    {
        QPushButton *target = button(name);
        steps.run([target] { QTest::mouseClick(target, Qt::LeftButton); });
        opened = steps.opened();
    }

    QStringList prompts() const { return messages.prompts(); }

    static QStringList rows(const QListWidget *list) { return WidgetTestInput::listTexts(list); }

    static QPushButton *buttonOf(QWidget *window, const char *name)
    {
        auto *found = window->findChild<QPushButton *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget *window, const char *name)
    {
        if (QPushButton *b = buttonOf(window, name))
            QTest::mouseClick(b, Qt::LeftButton);
    }

    RecordingEngines engines;
    FakePrint print;
    QStringList opened;

private:
    QLocale m_locale;
};

}
