// The splash window running the real start-up offscreen: its captions and logo, its place
// behind the start-up's boxes, and the practice dialog it owns on a first start.
#include "AppGlobals.h"
#include "DxoError.h"
#include "Forms.h"
#include "QELSplash.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "StartupTestSupport.h"
#include "frmPracticeInfo.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace StartupTest;

namespace {

class Splash : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *file : {"QEL.mde", "qelclients.mdb", "dxo-deployment.ini"})
            env.copyFromBuiltProgram(QLatin1String(file));
        loadSplash();
    }
    void loadSplash()
    {
        splash = Forms::get<QELSplash>();
        splash->seams().screenSize = [] { return QSize(1280, 1024); };
        splash->seams().checkForDataUpdate = [] {};
        splash->seams().loadMainWindow = [this] {
            splashVisibleAtMainWindow = splash->isVisible();
            // What the main window's Load does with the splash.
            splash->hide();
        };
    }
    void TearDown() override { Forms::unloadAll(); }

    QString label(const char *name) const { return splash->findChild<QLabel *>(QLatin1String(name))->text(); }

    ScopedTestEnvironment env;
    WatchingMessageService boxes;
    QELSplash *splash = nullptr;
    bool splashVisibleAtMainWindow = false;
};

}

TEST_F(Splash, ShowsVersionBuildAndCopyrightAndALogoOnlyWhenThereIsOne)
{
    freshUserKey();
    EXPECT_EQ(splash->Load(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_TRUE(splashVisibleAtMainWindow);
    EXPECT_EQ(label("lblVersion"), QStringLiteral("Version 2.9.5"));
    EXPECT_EQ(label("lblBuild"), QStringLiteral("DB: 1"));
    EXPECT_EQ(label("lblCopyright"), AppGlobals::CopyrightNotice + QStringLiteral("DXO demo drug data - not for clinical use"));
    const auto *logo = splash->findChild<QLabel *>(QStringLiteral("DynLogo"));
    EXPECT_TRUE(logo->pixmap().isNull());
    EXPECT_TRUE(boxes.boxes().isEmpty());

    Forms::unloadAll();
    QImage picture(900, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QDir(env.programDir()).filePath(QStringLiteral("logo.jpg"))));
    loadSplash();
    EXPECT_EQ(splash->Load(), StartupSequence::Outcome::MainWindowLoaded);
    logo = splash->findChild<QLabel *>(QStringLiteral("DynLogo"));
    ASSERT_FALSE(logo->pixmap().isNull());
    EXPECT_LE(logo->pixmap().width(), splash->width()); // scaled to fit
}

// On a first start the welcome shows over the visible splash, then the practice dialog opens
// modal, owned by the splash, with FirstRun set; what the user types there is stored.
TEST_F(Splash, FirstStartWelcomesAndOpensThePracticeDialogOwnedByTheSplash)
{
    boxes.watch(splash);
    bool dialogChecked = false;
    whenModal([&] {
        auto *dialog = Forms::get<frmPracticeInfo>();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        EXPECT_TRUE(dialog->FirstRun());
        EXPECT_EQ(dialog->parentWidget(), splash);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtPracticeName"))->setText(QStringLiteral("Acme Vet"));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        dialogChecked = true;
    });

    EXPECT_EQ(splash->Load(), StartupSequence::Outcome::MainWindowLoaded);
    EXPECT_TRUE(dialogChecked);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("DXO Initialization"));
    EXPECT_TRUE(boxes.boxes().first().watchedVisible);
    EXPECT_EQ(practiceText(QStringLiteral("Name")), QStringLiteral("Acme Vet"));
    // The dialog outlives the splash, for the main window's Practice Info.
    EXPECT_TRUE(Forms::isLoaded<frmPracticeInfo>());
    EXPECT_EQ(Forms::get<frmPracticeInfo>()->parentWidget(), nullptr);
}

// The start-up's error box shows while the splash is still up; the splash goes afterwards.
TEST_F(Splash, AnErrorIsShownOverTheSplashWhichThenCloses)
{
    freshUserKey();
    boxes.watch(splash);
    splash->seams().checkForDataUpdate = [] { throw DxoError(5, QStringLiteral("DXO"), QStringLiteral("Stop")); };
    EXPECT_EQ(splash->Load(), StartupSequence::Outcome::Failed);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("Error"));
    EXPECT_TRUE(boxes.boxes().first().watchedVisible);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(Forms::isLoaded<QELSplash>()); // hidden, not destroyed, while the caller reads the outcome
}
