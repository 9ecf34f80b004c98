#pragma once

#include "Forms.h"
#include "HelpEngine.h"
#include "InterfaceWindows.h"
#include "KorbaseTestEnvironment.h"
#include "QELInterfaceMain.h"
#include "RecordingMessageService.h"
#include "SettingsSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace MainTest {

// A small drug database: the generic list in name order is Abcdef, Abcdefgh, Amoxicillin,
// Carprofen, Xylazine (stored in another order).
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES"
    " (2, 'Xylazine', '', '', ''), (1, 'Abcdef', '', '', ''), (5, 'Carprofen', '', '', ''),"
    " (4, 'Amoxicillin', '', '', ''), (3, 'Abcdefgh', '', '', '');"
    "INSERT INTO brandNames VALUES (5, 'Rimadyl'), (4, 'Amoxi-Tabs'), (5, 'Novox');"
    "INSERT INTO categories VALUES (1, 'Antibiotics'), (2, 'NSAIDs');"
    "INSERT INTO drugsToCategories VALUES (4, 1), (1, 1), (5, 2);"
    "INSERT INTO bodySystems VALUES (1, 'Musculoskeletal'), (2, 'Nervous System');"
    "INSERT INTO drugsToBodySystems VALUES (5, 1), (2, 2), (2, 1);";

// Smith has Rex (10) and Tom (11), Adams has Bella (12). Rex had Amoxicillin three times and
// Carprofen once (and a row without a drug); Tom has no history.
inline const char *const ClientRows =
    "INSERT INTO clients (Client_ID, Name, Address1) VALUES (1, 'Smith', '1 Elm St'), (2, 'Adams', '2 Oak Ave');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (10, 1, 'Rex', 'Canine', 'Small Animal'), (11, 1, 'Tom', 'Feline', 'Small Animal'),"
    " (12, 2, 'Bella', 'Canine', 'Small Animal');"
    "INSERT INTO patientHistory (PatientId, DrugId, StartDate, EndDate) VALUES"
    " (10, 5, '2024-01-02', '2024-01-09'), (10, 4, '2024-02-01', '2024-02-08'), (10, NULL, NULL, NULL),"
    " (10, 4, '2024-03-01', '2024-03-08'), (10, 4, '2024-04-01', '2024-04-08');";

// Records the help engine's calls instead of opening help windows.
class RecordingHelpEngine : public HelpEngine {
public:
    RecordingHelpEngine() : m_installed(this) {}
    void HtmlHelp(QWidget *, const QString &file, const HelpRequest &request) override
    {
        files.append(file);
        requests.append(request);
    }
    QStringList files;
    QList<HelpRequest> requests;

private:
    HelpEngine::Scope m_installed;
};

// Takes the web addresses the program hands to the platform's browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// The main window over the small databases, loaded as the start-up loads it. The registry's
// reports of loaded and unloaded windows are kept by class name.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InterfaceWindows::serveAll();
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(ClientRows));
        SettingsSetup().PrepareSettingsKey();
        copyTemplates();
        observer.emplace([this](QWidget *window, bool loaded) {
            (loaded ? loads : unloads).append(QLatin1String(window->metaObject()->className()));
        });
    }

    void TearDown() override
    {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        observer.reset();
    }

    // The panes' and the printed sheet's templates, as the build lays them beside the program.
    void copyTemplates() const
    {
        for (const char *page : {"parent.htm", "monokey.htm", "monograph.htm", "clientinfo.htm", "prnClientInfo.htm"}) {
            const QString target = env.programFile(QLatin1String(page));
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QLatin1Char('/') + QLatin1String(page), target))
                << page;
        }
    }

    QELInterfaceMain *load()
    {
        main = Forms::get<QELInterfaceMain>();
        main->Load();
        return main;
    }

    // Shows the window and waits until it is the active one, so focus moves as for a user.
    bool activate()
    {
        main->activateWindow();
        QElapsedTimer timer;
        timer.start();
        while (QApplication::activeWindow() != main && timer.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return QApplication::activeWindow() == main;
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = main->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QComboBox *box(int n) const { return control<QComboBox>(QStringLiteral("Combo%1").arg(n)); }
    QPushButton *button(const QString &name) const { return control<QPushButton>(name); }
    QString caption(const QString &labelName) const { return control<QLabel>(labelName)->text(); }

    static QStringList entries(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // Runs `trigger`, which opens a modal window; `inspect` sees that window, which is then closed.
    static void withModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &inspect)
    {
        bool seen = false;
        QTimer timer; // stopped with this call, also when no modal loop ran
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal != nullptr;
            if (modal) {
                inspect(modal);
                modal->close();
            }
        });
        timer.start(0);
        trigger();
        EXPECT_TRUE(seen) << "no modal window";
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    QELInterfaceMain *main = nullptr;
    QStringList loads;
    QStringList unloads;
    std::optional<Forms::ObserverScope> observer;
};

}
