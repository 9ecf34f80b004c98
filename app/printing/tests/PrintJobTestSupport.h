#pragma once

#include "Forms.h"
#include "IPrescriptionWriterState.h"
#include "KorbaseTestEnvironment.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintSink.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "frmCIPrintOption.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace PrintJobTest {

// Stands in for the prescription writer: what the print jobs read of it, as a test sets it.
class FakeWriter : public QWidget, public IPrescriptionWriterState {
public:
    bool PGIsOpen() const override { return true; }
    bool ValidPatient() const override { return validPatient; }
    std::optional<qint32> PatientID() const override { return patientId; }
    QString clientText() const override { return client; }
    QString patientText() const override { return patient; }
    QString prescriptionText() const override { return sentence; }
    QString vetComments() const override { return comments; }
    QString progressText() const override { return progress; }
    void setProgressText(const QString &text) override { progress = text; }

    bool validPatient = false;
    std::optional<qint32> patientId;
    QString client;
    QString patient;
    QString sentence;
    QString comments;
    QString progress = QStringLiteral("Printing...");
};

// Ends the option dialog of the next job with Continue, after picking `size` ("Large", "Small",
// "Both"; "" keeps what it opened with) and `type` as the user does, or with Cancel; it keeps
// what the dialog opened with, and stops with its scope, also when no dialog opened.
class OptionAnswer {
public:
    enum Ending { Continue, Cancel };

    explicit OptionAnswer(Ending ending, const QString &size = QString(), const QString &type = QString())
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, ending, size, type] {
            auto *dialog = qobject_cast<frmCIPrintOption *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            title = dialog->windowTitle();
            calledByPG = dialog->calledByPG();
            for (const char *name : {"Large", "Small", "Both"}) {
                if (dialog->findChild<QRadioButton *>(QLatin1String(name))->isChecked())
                    openedWith = QLatin1String(name);
            }
            if (auto *list = dialog->findChild<QComboBox *>(QStringLiteral("cmb%1Types").arg(openedWith)))
                openedWith += QLatin1Char('/') + list->currentText();
            if (!size.isEmpty())
                dialog->findChild<QRadioButton *>(size)->click();
            if (!type.isEmpty()) {
                auto *list = dialog->findChild<QComboBox *>(QStringLiteral("cmb%1Types").arg(size));
                list->setCurrentIndex(list->findText(type));
            }
            if (ending == Continue)
                dialog->accept();
            else
                dialog->reject();
        });
        m_timer.start(0);
    }
    OptionAnswer(const OptionAnswer &) = delete;
    OptionAnswer &operator=(const OptionAnswer &) = delete;

    bool opened = false;
    QString title;
    bool calledByPG = false;
    // The size the dialog opened with, and the type chosen in its list: "Both", "Small/Dogs", "Small/".
    QString openedWith;

private:
    QTimer m_timer;
};

// Carprofen (5) has two brands, client information of both sizes and washout comments;
// Xylazine (2) has client information of its own; Abcdef (1) has nothing at all.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name) VALUES (5, 'Carprofen'), (2, 'Xylazine'), (1, 'Abcdef');"
    "INSERT INTO brandNames VALUES (5, 'Rimadyl'), (5, 'Novox'), (2, 'Rompun');"
    "INSERT INTO animalTypes VALUES ('Cats', 'Small Animal', 3), ('Dogs', 'Small Animal', 2),"
    " ('Horses', 'Large Animal', 1), ('General', 'General', 0);"
    "INSERT INTO clientInfo VALUES"
    " (5, 'General', 'Small Animal', 'Give with food.'), (5, 'Cats', 'Small Animal', 'Watch cats closely.'),"
    " (2, 'General', 'Small Animal', 'Xylazine sedates.'), (5, 'General', 'Large Animal', 'Not for foals.');"
    "INSERT INTO washout_Periods VALUES (5, 7, 'Wait seven days.');";

inline const char *const ClientRows =
    "INSERT INTO clients (Client_ID, Name, Address1) VALUES (1, 'Smith', '1 Elm St');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (10, 1, 'Rex', 'Dogs', 'Small Animal');";

// A program folder with the small databases, the print templates, the practice's settings and
// prints going to a PDF file without a dialog; every message box is recorded.
class PrintJobFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(ClientRows));
        const char *const pages[] = {"prnClientInfo.htm", "prnPrescription.htm", "prnACF.htm", "prnOCF.htm",
                                     "prnPCF.htm"};
        for (const char *page : pages) {
            ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QLatin1Char('/') + QLatin1String(page),
                                    env.programFile(QLatin1String(page))))
                << page;
        }
        PageTestSupport::addPracticeSettings(settingsKey());
        setUseDefaultPrinter(QStringLiteral("True"));
        PageSetup::createDefaultsIfMissing();
        pdfOutput.emplace(pdf());
        dialogHandler.emplace([this](QPrinter &, QWidget *) {
            ++printDialogs;
            return printDialogAnswer;
        });
    }

    void TearDown() override
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static RegistryKey settingsKey()
    {
        return RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"));
    }
    static void setPractice(const QString &name, const QString &value)
    {
        settingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Add(name, value);
    }
    static void setUseDefaultPrinter(const QString &value)
    {
        settingsKey().Values().Add(QStringLiteral("UseDefaultPrinter"), value);
    }

    QString pdf() const { return out.filePath(QStringLiteral("sheet.pdf")); }

    // The writer, loaded, holding a client and a patient.
    FakeWriter *loadWriter(const QString &client = QStringLiteral("Smith"), const QString &patient = QStringLiteral("Rex"))
    {
        FakeWriter *writer = Forms::get<FakeWriter>();
        writer->client = client;
        writer->patient = patient;
        return writer;
    }

    QStringList pdfLineTexts() const { return PageTestSupport::pdfLineTexts(pdf()); }
    bool hasLine(const QString &text) const { return pdfLineTexts().contains(text); }
    bool hasLineContaining(const QString &text) const { return PageTestSupport::hasLineContaining(pdf(), text); }

    static void expectPageSetupPutBack() { PageTestSupport::expectPageSetupPutBack(); }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    QTemporaryDir out;
    PageTestSupport::ScopedArialFont font{PageTestSupport::PageTestFonts.first()};
    int printDialogs = 0;
    bool printDialogAnswer = true;
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;
};

}
