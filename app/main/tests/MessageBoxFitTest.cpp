// The program's message boxes and reminders as it shows them, through the Qt message service and
// the screen fit, at application fonts of 8 to 12 points on screens of 800 by 600 and 1024 by
// 768, before the window manager has reported any frame: each shows whole, at the size it
// worked out for itself, never in a scroll area, its frame and every button on the screen.
#include "MonographTestSupport.h"

#include "DatabaseErrorBox.h"
#include "DxoError.h"
#include "IPrintWindow.h"
#include "PrintSink.h"
#include "QtMessageService.h"
#include "ScreenFit.h"
#include "WindowFrame.h"
#include "frmCancelShowDrug.h"
#include "frmNoInteractions.h"
#include "frmPracticeInfo.h"
#include "frmPrintNoSave.h"
#include "frmViewComments.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

#include <optional>

namespace {

// Checks each modal window the program opens while it lives, then answers it as a user who
// declines: a message box with its No or Cancel (else its only) button, a reminder switched off
// with OK, so that its follow-up hint shows next.
class ModalBoxes : public QObject {
public:
    ModalBoxes(QRect available, std::function<void(QWidget *, QRect)> check)
        : m_available(available), m_check(std::move(check))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answerTheOpenOne(); });
        m_timer.start(0);
    }

    QStringList seen;

private:
    void answerTheOpenOne()
    {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box->property("dxoTestAnswered").toBool())
            return;
        box->setProperty("dxoTestAnswered", true);
        seen << box->windowTitle();
        m_check(box, m_available);
        // Answered from the event loop, not from this call: an answer may open the next box,
        // and this timer does not fire again while its call runs.
        QTimer::singleShot(0, box, [box = QPointer<QWidget>(box)] {
            answer(box);
            if (box) // a window kept for later showings comes again
                box->setProperty("dxoTestAnswered", false);
        });
    }

    static void answer(QWidget *box)
    {
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            QAbstractButton *choice = message->buttons().constFirst();
            for (QAbstractButton *button : message->buttons()) {
                const QMessageBox::ButtonRole role = message->buttonRole(button);
                if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole)
                    choice = button;
            }
            choice->click();
            return;
        }
        if (auto *dontShow = box->findChild<QCheckBox *>(QStringLiteral("chkDontDisplay")))
            dontShow->setChecked(true);
        if (auto *ok = box->findChild<QPushButton *>(QStringLiteral("cmdOK")))
            ok->click();
        else
            box->close();
    }

    QRect m_available;
    std::function<void(QWidget *, QRect)> m_check;
    QTimer m_timer;
};

// The box shows whole: as large as its layout and each label's text need, not scrolled, its
// frame and its buttons inside the screen's available area.
void expectWhole(QWidget *box, const QRect &available)
{
    SCOPED_TRACE(box->windowTitle().toStdString() + " " + std::to_string(box->width()) + "x"
                 + std::to_string(box->height()));
    EXPECT_EQ(ScreenFit::scrollArea(box), nullptr);
    QLayout *layout = box->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_GE(box->width(), layout->totalMinimumSize().width());
    EXPECT_GE(box->height(), layout->hasHeightForWidth() ? layout->totalHeightForWidth(box->width())
                                                         : layout->totalMinimumSize().height());
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_GE(label->height(), needed) << label->text().left(40).toStdString();
    }
    EXPECT_TRUE(available.contains(box->geometry().marginsAdded(WindowFrame::of(box))));
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->isVisible()) {
            EXPECT_TRUE(available.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
                << button->text().toStdString();
        }
    }
}

class ProgramBoxes : public MainTest::MonographTest {
protected:
    void SetUp() override
    {
        MonographTest::SetUp();
        const QString consentForm = env.programFile(QStringLiteral("prnACF.htm"));
        ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QStringLiteral("/prnACF.htm"), consentForm));
        ScreenFit::installOnApplication();
        before = QApplication::font();
        // Prints go nowhere: every print fails and says so.
        unwritable.emplace(out.filePath(QStringLiteral("no/such/folder/print.pdf")));
        setSetting(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    }
    void TearDown() override
    {
        QApplication::setFont(before);
        MonographTest::TearDown();
    }

    // Opens every box of the program once; returns the titles seen.
    QStringList openEveryBox(const QRect &available)
    {
        ModalBoxes boxes(available, expectWhole);
        // The first start's question when the practice information is cancelled.
        frmPracticeInfo practice;
        practice.setFirstRun(true);
        practice.setWindowModality(Qt::NonModal); // shown without blocking: the question is the modal window
        practice.show();
        practice.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        // The reminders, each switched off, and the hint that follows.
        for (const auto &remind : std::initializer_list<std::function<void()>>{
                 [] { frmViewComments().ask(); }, [] { frmCancelShowDrug().ask(); },
                 [] { frmPrintNoSave().ask(); }, [] { frmNoInteractions().ask(); }}) {
            for (const char *flag : {"ShowCommentsReminder", "ShowCancelShowDrug", "ShowPrintNoSaveReminder",
                                     "NoInteractionsNotice"})
                setSetting(QLatin1String(flag), QStringLiteral("True"));
            remind();
        }
        // A drug with comments (its reminder and hint again), a print that fails, and the
        // question before a consent form (whose print fails too).
        show(QStringLiteral("Carprofen"));
        click(QStringLiteral("cmdBBPrintDrugInfo_0"));
        Forms::get<IPrintWindow>()->PrintACF(5, QStringLiteral("Carprofen"), IPrintWindow::WriterCaller);
        Forms::unload<IPrintWindow>();
        // A database error: the engine's long message and the statement it refused.
        ShowDatabaseError(DxoError(-2147467259, QStringLiteral("SQLite"),
                                   QStringLiteral("database disk image is malformed; the file qelclients.mdb may be "
                                                  "damaged or was written by another program while DXO had it open")),
                          QStringLiteral("SELECT patients.Patient_ID, patients.Patient_Name, patients.Patient_Type, "
                                         "patients.Patient_Size, patientHistory.DrugId, patientHistory.StartDate, "
                                         "patientHistory.EndDate FROM patients LEFT JOIN patientHistory ON "
                                         "patientHistory.PatientId = patients.Patient_ID WHERE patients.Client_ID = 1 "
                                         "ORDER BY patients.Patient_Name, patientHistory.EndDate DESC"));
        return boxes.seen;
    }

    QFont before;
    QTemporaryDir out;
    std::optional<PrintSink::PdfOutputScope> unwritable;
};

TEST_F(ProgramBoxes, EveryBoxShowsWholeWithItsButtonsOnASmallScreen)
{
    QtMessageService qtBoxes;
    const MessageService::Scope realBoxes(&qtBoxes);
    // The window manager has not reported a frame yet: the fit counts its estimate.
    const WindowFrame::ReportedFrameScope noFrameYet([](const QWidget *) { return QMargins(); });
    QRect available;
    const WindowFrame::AvailableAreaScope screen([&available](const QWidget *) { return available; });
    for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
        available = QRect(QPoint(0, 0), size);
        for (int points = 8; points <= 12; ++points) {
            SCOPED_TRACE(std::to_string(points) + " pt on " + std::to_string(size.width()) + "x"
                         + std::to_string(size.height()));
            QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
            const QStringList seen = openEveryBox(available);
            // The question, five reminders with their hints, the print error, the print
            // question and its print's error, the database error.
            EXPECT_EQ(seen.size(), 15) << seen.join(QStringLiteral(", ")).toStdString();
        }
    }
}

}
