// Print and save with the hidden print window doing the print: only a sheet that went to the
// printer (here a PDF file) leaves a row in the animal's history.
#include "PrintAndSaveTestSupport.h"

#include "PageTestSupport.h"
#include "PrescriptionPrint.h"
#include "PrintSink.h"
#include "Settings.h"

#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <optional>

namespace {

using namespace PrintAndSaveTest;

class PrintAndSaveThroughThePrintWindow : public PrintAndSave {
protected:
    void SetUp() override
    {
        PrintAndSave::SetUp();
        QFile::copy(ScopedTestEnvironment::builtProgramDir() + QStringLiteral("/prnPrescription.htm"),
                    env.programFile(QStringLiteral("prnPrescription.htm")));
        Settings::WriteSettingFlag(QStringLiteral("UseDefaultPrinter"), false);
        pdfOutput.emplace(pdf());
        dialogHandler.emplace([this](QPrinter &, QWidget *) {
            ++printDialogs;
            return printDialogAnswer;
        });
    }

    QString pdf() const { return out.filePath(QStringLiteral("prescription.pdf")); }
    QStringList pdfLineTexts() const { return PageTestSupport::pdfLineTexts(pdf()); }

    static ModalSteps endOptions(bool continuePrinting)
    {
        return ModalSteps().then(QStringLiteral("frmCIPrintOption"), [continuePrinting](QWidget *dialog) {
            if (continuePrinting)
                static_cast<QDialog *>(dialog)->accept();
            else
                static_cast<QDialog *>(dialog)->reject();
        });
    }

    // The real print window in place of the test's print.
    const PrescriptionPrint::Scope printWindow{PrescriptionPrint::Job()};
    QTemporaryDir out;
    int printDialogs = 0;
    bool printDialogAnswer = true;
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;
};

TEST_F(PrintAndSaveThroughThePrintWindow, OnlyAPrintedSheetIsStored)
{
    prescribe(QStringLiteral("Carprofen"), 3);

    // The print dialog cancelled: nothing printed, nothing stored.
    printDialogAnswer = false;
    press("Command4", endOptions(true));
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(history().isEmpty());

    // The options cancelled: the same.
    press("Command4", endOptions(false));
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(history().isEmpty());

    printDialogAnswer = true;
    press("Command4", endOptions(true));
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    const QStringList lines = pdfLineTexts();
    for (const char *text : {"Pharmaceutical: Carprofen", "Client: Smith", "Patient: Tom", "Washout Period:", "A week."})
        EXPECT_TRUE(lines.contains(QLatin1String(text))) << text << "\n" << lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history()[0][5], writer->prescriptionText()); // the sentence printed is the one stored
    EXPECT_TRUE(messages.boxes().isEmpty());
}


// A print whose bytes never arrived is no print: a PDF target that takes nothing leaves no row,
// and the user is told why.
TEST_F(PrintAndSaveThroughThePrintWindow, APdfTargetThatTakesNothingIsAFailedPrintAndStoresNothing)
{
    prescribe(QStringLiteral("Carprofen"), 3);
    {
        const PrintSink::PdfOutputScope full(QStringLiteral("/dev/full"));
        press("Command4", endOptions(true));
        EXPECT_EQ(prompts(), QStringList{QStringLiteral(
                                 "Print command Error: \"/dev/full\" is not a file that a PDF document can be written to.")});
        EXPECT_TRUE(history().isEmpty());
    }

    // Back to the fixture's file.
    messages.clear();
    press("Command4", endOptions(true));
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(history().size(), 1);
}

// Through the system's printers (the test services' CUPS queues, each made the default in turn):
// a queue that refuses jobs gets none, a queue that refuses this user's job turns it down, and
// neither leaves a row; the user is told why. The queue that takes the job prints and stores.
TEST_F(PrintAndSaveThroughThePrintWindow, OnlyAJobThePrintQueueTookIsStored)
{
    PageTestSupport::TestPrintQueueScope printing;
    if (!printing.queues.started())
        GTEST_SKIP() << PageTestSupport::TestPrintQueues::NotStarted;
    const QString &accepting = printing.queues.accepting;
    const QString &refusing = printing.queues.refusing;
    const QString &denying = printing.queues.denying;
    Settings::WriteSettingFlag(QStringLiteral("UseDefaultPrinter"), true);
    prescribe(QStringLiteral("Carprofen"), 3);

    const struct {
        const QString &queue;
        QString message; // "" when the queue takes the job
    } cases[] = {
        {refusing, QStringLiteral("Print command Error: The printer \"%1\" is not accepting jobs: Closed for the test")
                       .arg(refusing)},
        {denying, QStringLiteral("Print command Error: The printer \"%1\" did not take the job: Not allowed to print.")
                      .arg(denying)},
        {accepting, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue.toStdString());
        messages.clear();
        printing.defaultQueue = c.queue;
        press("Command4", endOptions(true));
        EXPECT_EQ(printDialogs, 0);
        EXPECT_EQ(prompts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(history().size(), c.message.isEmpty() ? 1 : 0);
    }
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Writes `bytes` over the file in place (the same inode), as another program or cp does.
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The client database's first page damaged from outside while the print's options are on
// screen (a failing disk, another program): the insert meets the damage, the user hears that
// the printout has no row and the file is left as it was; Retry once the file is restored
// stores one row, and the file is sound.
TEST_F(PrintAndSaveThroughThePrintWindow, ADamagedClientDatabaseIsPrintedButNotSavedAndRetryAfterItsRestoreStoresOneRow)
{
    const struct {
        const char *name;
        std::function<void(QByteArray &)> damage;
    } cases[] = {
        {"the header overwritten, its change counter as it was",
         [](QByteArray &file) { file.replace(0, 16, QByteArray(16, 'x')); }},
        {"the schema's page overwritten, the change counter moved on",
         [](QByteArray &file) {
             file.replace(100, 400, QByteArray(400, '\xff'));
             for (const int counter : {27, 95}) // the low bytes of the change counter and its copy
                 file[counter] = char(file[counter] + 1);
         }},
    };
    prescribe(QStringLiteral("Carprofen"), 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        runScript(clientDatabase(), QStringLiteral("DELETE FROM patientHistory;"));
        QFile::remove(pdf());
        const QByteArray intact = contentOf(clientDatabase());
        QByteArray damaged;
        int notSaved = 0;
        AnsweringBoxes boxes([&](const QString &prompt) {
            if (prompt != NotSaved)
                return MsgResult::OK;
            ++notSaved;
            EXPECT_EQ(contentOf(clientDatabase()), damaged); // nothing was written into it
            writeInPlace(clientDatabase(), intact);
            return MsgResult::Retry;
        });
        press("Command4", ModalSteps().then(QStringLiteral("frmCIPrintOption"), [&](QWidget *dialog) {
            damaged = intact;
            c.damage(damaged);
            writeInPlace(clientDatabase(), damaged);
            static_cast<QDialog *>(dialog)->accept();
        }));
        EXPECT_TRUE(QFileInfo::exists(pdf()));
        EXPECT_EQ(notSaved, 1);
        ASSERT_EQ(boxes.prompts.size(), 2);
        EXPECT_TRUE(boxes.prompts.first().startsWith(QStringLiteral("Database Error: ")))
            << boxes.prompts.first().toStdString();
        EXPECT_EQ(history().size(), 1);
        EXPECT_EQ(HistoryTest::rows(clientDatabase(), QStringLiteral("PRAGMA integrity_check")),
                  QList<QStringList>{{QStringLiteral("ok")}});
    }
}

// A prescription warned of, continued, printed and stored: the sheet carries the sentence that
// the new row of the history holds.
TEST_F(PrintAndSaveThroughThePrintWindow, AWarnedPrescriptionContinuedIsPrintedAndStoredWithOneSentence)
{
    giveTom({{5, QDate(2026, 2, 1), QDate(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    press("Command4", ModalSteps()
                          .then(QStringLiteral("frmInteractionWarning"),
                                [](QWidget *warning) {
                                    warning->findChild<QPushButton *>(QStringLiteral("cmdContinue"))->click();
                                })
                          .then(QStringLiteral("frmCIPrintOption"),
                                [](QWidget *options) { static_cast<QDialog *>(options)->accept(); }));
    EXPECT_EQ(printDialogs, 1);
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    const QString printed = pdfLineTexts().join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("Please give 1 tablets every 1 hour for 10 days starting on 3/4/2026")))
        << printed.toStdString();
    ASSERT_EQ(history().size(), 2);
    EXPECT_EQ(history()[1], (QStringList{QString::number(Tom), QStringLiteral("3"), QStringLiteral("2026-03-04"),
                                         QStringLiteral("2026-03-14"), QStringLiteral(" "), writer->prescriptionText()}));
    EXPECT_TRUE(writer->prescriptionText().contains(
        QStringLiteral("Please give 1 tablets every 1 hour for 10 days starting on 3/4/2026")));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
