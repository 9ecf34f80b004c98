/*
 * Runs the program's start-up from the splash window. Run walks the steps in a fixed order, the
 * private steps read and set the two flags m_firstStart and m_abandoned, and each caught error
 * goes to fail, which shows the error box, closes the splash and returns Failed. Seams lets a
 * caller replace the screen size, the practice dialog, the updater, the data-update check and
 * main-window loading; an unset seam falls back to the built-in behaviour. Anonymous helpers
 * handle the read-only attribute, the primary screen and the first-run dialog's parenting.
 */
#include "StartupSequence.h"

#include "AppGlobals.h"
#include "ConnectionStrings.h"
#include "DrugDataUpdates.h"
#include "DxoError.h"
#include "Forms.h"
#include "IClientDBUpdater.h"
#include "IStartupSplash.h"
#include "MessageService.h"
#include "ObjectFactory.h"
#include "PageSetup.h"
#include "ProgramFolder.h"
#include "SettingsSetup.h"
#include "VersionRecord.h"
#include "frmPracticeInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A statement of a running-on step: its failure is dropped.
void runOn(const std::function<void()> &statement)
{
    // Every exception type is caught and dropped, so a failing statement never reaches Run's
    // handlers.
    try {
        statement();
    } catch (...) {
    }
}

// The read-only attribute belongs to the file, whoever runs the program: the owner's write
// permission. A path that cannot be read counts as read-only.
bool isReadOnly(const QString &path)
{
    const QFileInfo file(path);
    // Example: a missing file gives true here, clearReadOnly then returns false for it, and
    // clearReadOnlyAttribute shows the attribute error box without ending the start-up.
    return !file.exists() || !file.permissions().testFlag(QFileDevice::WriteOwner);
}

bool clearReadOnly(const QString &path)
{
    // Adds only the owner's write bit to the existing permissions; false when the file is missing
    // or the permission change fails.
    return QFileInfo::exists(path) && QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is 0 by 0, which fails the 800 by 600 check, so Run ends
    // with the small-screen box.
    return screen ? screen->size() : QSize(0, 0);
}

void showFirstRunPracticeInfo(QWidget *owner)
{
    frmPracticeInfo *dialog = Forms::get<frmPracticeInfo>();
    dialog->setFirstRun(true);
    // Qt::Dialog is passed with the flags so the dialog stays a top-level window when reparented;
    // setParent without flags would reset them and embed it in the owner.
    const Qt::WindowFlags flags = dialog->windowFlags() | Qt::Dialog;
    // Parented to the splash's owner so the modal dialog sits over it.
    dialog->setParent(owner, flags);
    dialog->exec();
    // The splash goes once the main window stands; the dialog stays loaded for later showings.
    dialog->setParent(nullptr, flags);
}

const QString kErrorTitle = QStringLiteral("Error");
const QString kModelTitle = QStringLiteral("Database Model Error");

}

const QString StartupSequence::ScreenTooSmallText = QStringLiteral(
    "Your screen must be set to at least 800 by 600 pixels and 256 colors. Please go to the Display Properties "
    "Settings tab, and change the 'screen area' setting.");

const QString StartupSequence::WelcomeText = QStringLiteral(
    "\n"
    "Because this is the first time you have run DXO\n"
    "the next screen will provide you with the opportunity\n"
    "to enter information about your veterinary practice.\n"
    "Please be as accurate and complete as possible as this\n"
    "information will be used to customize the forms and other\n"
    "printed material that DXO generates for you and your clients.\n");

const QString StartupSequence::AttributeErrorText =
    QStringLiteral("An error occurred while initializing file attributes. Please contact QEL Technical Support.");

const QString StartupSequence::ImportQuestion =
    QStringLiteral("An old version of the client/patient database has been detected. Do you want to import the "
                   "information into the current database?");

const QString StartupSequence::ContinueQuestion =
    QStringLiteral("DXO may not operate correctly with this data model. Do you wish to continue loading DXO?");

QString StartupSequence::ErrorText(const std::exception_ptr &error)
{
    // Defaults for an error that is not a DxoError: the database error number, and the program
    // title as source.
    qint32 number = ErrorNumber::DatabaseError;
    QString source = AppGlobals::ProgramTitle;
    QString description;
    try {
        std::rethrow_exception(error);
    } catch (const DxoError &e) {
        number = e.number();
        source = e.source();
        description = e.description();
    } catch (const std::exception &e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("Unknown error");
    }
    // Example: a std::runtime_error with text x gives the fixed prefix, the program title directly
    // after the colon, a line break, the DatabaseError number, a colon and space, then x.
    return QStringLiteral("An error has occurred in component:") + source + QStringLiteral("\n")
           + QString::number(number) + QStringLiteral(": ") + description;
}

QString StartupSequence::ModelMismatchText(qint16 version)
{
    // Example: version 3 gives the fixed message, a line break and "Data model is version 3".
    return QStringLiteral("Data model version does not match this copy of DXO. Please contact QEL Technical Support.")
           + QStringLiteral("\n") + QStringLiteral("Data model is version ") + QString::number(version);
}

StartupSequence::StartupSequence(IStartupSplash &splash, Seams seams)
    : m_splash(splash), m_seams(std::move(seams))
{
}

StartupSequence::Outcome StartupSequence::Run()
{
    // Both flags are reset so a second Run carries over neither a first start nor an abandonment.
    m_firstStart = false;
    m_abandoned = false;

    // Guarded: the screen and the version record.
    try {
        // The screen is checked before anything is read; a small screen shows its own box and ends
        // with Ended, not Failed.
        if (!screenIsLargeEnough()) {
            MsgBox(ScreenTooSmallText, MsgStyle::OKOnly | MsgStyle::Critical, QStringLiteral("DXO Error"),
                   m_splash.owner());
            m_splash.closeSplash();
            return Outcome::Ended;
        }
        // A failure here, such as an empty versioninfo table, goes to fail and ends the start-up
        // before the logo is loaded.
        VersionRecord::Read();
        m_splash.showVersionTexts();
    } catch (...) {
        return fail(std::current_exception());
    }

    // Running on: a failing statement is skipped.
    runOn([this] { m_splash.loadLogo(ProgramFolder::filePath(QStringLiteral("logo.jpg"))); });
    runOn([this] { m_splash.showOnTop(); });

    // Only a missing key is a first start; a store that cannot be read ends the start-up here
    // rather than have defaults written over it.
    try {
        SettingsSetup setup;
        setup.PrepareSettingsKey();
        // m_firstStart is set only when PrepareSettingsKey succeeds; on an error it stays false,
        // as reset above.
        m_firstStart = setup.FirstStart();
    } catch (...) {
        return fail(std::current_exception());
    }
    // Runs once the settings key exists; a failure here is dropped and the start-up goes on.
    runOn([] { PageSetup::createDefaultsIfMissing(); });

    // Guarded again, to the end.
    try {
        if (m_firstStart)
            welcomeFirstUser();
        clearReadOnlyAttribute();
        upgradeClientDatabase();
        checkForDataUpdate();
        // Ended rather than Failed: either the user declined a newer data model, or Seams gave no
        // loader.
        if (m_abandoned || !m_seams.loadMainWindow)
            return Outcome::Ended;
        m_seams.loadMainWindow();
        return Outcome::MainWindowLoaded;
    } catch (...) {
        return fail(std::current_exception());
    }
}

bool StartupSequence::screenIsLargeEnough() const
{
    const QSize size = m_seams.screenSize ? m_seams.screenSize() : primaryScreenSize();
    // Both sides must reach the minimum: 800 by 600 passes, 1024 by 599 fails.
    return size.width() >= MinimumScreenWidth && size.height() >= MinimumScreenHeight;
}

void StartupSequence::welcomeFirstUser()
{
    MsgBox(WelcomeText, MsgStyle::OKOnly | MsgStyle::Information, QStringLiteral("DXO Initialization"),
           m_splash.owner());
    // The seam, when set, is called with the splash owner in place of the built-in dialog.
    if (m_seams.askPracticeInfo)
        m_seams.askPracticeInfo(m_splash.owner());
    else
        showFirstRunPracticeInfo(m_splash.owner());
}

void StartupSequence::clearReadOnlyAttribute()
{
    // A missing key or ClientsDBLocation value raises the settings error to the handler.
    const QString path = ConnectionStrings::clientDatabasePath();
    // Only a file that reads as read-only is touched; a failed change is reported in a box but
    // does not end the start-up.
    if (isReadOnly(path) && !clearReadOnly(path))
        MsgBox(AttributeErrorText, MsgStyle::OKOnly, AppGlobals::ProgramTitle, m_splash.owner());
}

void StartupSequence::upgradeClientDatabase()
{
    // The updater lives only for this call and is released when it returns, including when a step
    // throws.
    std::unique_ptr<IClientDBUpdater> updater =
        m_seams.makeUpdater ? m_seams.makeUpdater()
                            : ObjectFactory::createAs<IClientDBUpdater>(QStringLiteral("KORUPDATE.ClientDBUpdater"));

    // Answered No, the old file stays and the question comes again at the next start.
    if (updater->FindOldDB()
        && MsgBox(ImportQuestion, MsgStyle::YesNo | MsgStyle::Question, QStringLiteral("Client/Patient Update"),
                  m_splash.owner())
               == MsgResult::Yes)
        updater->ImportOldDB();

    // Example with DataModelVersion 2: stored version 1 runs UpdateClientDB(1, 2); version 2 does
    // nothing; version 3 shows the mismatch box and then asks whether to go on.
    const qint16 version = updater->GetDataModelVersion();
    if (version < DataModelVersion) {
        updater->UpdateClientDB(version, DataModelVersion);
    } else if (version > DataModelVersion) {
        MsgBox(ModelMismatchText(version), MsgStyle::OKOnly | MsgStyle::Information, kModelTitle, m_splash.owner());
        // Any answer other than Yes marks the start-up abandoned; this method still returns
        // normally, and Run checks the flag after the update check.
        if (MsgBox(ContinueQuestion, MsgStyle::YesNo | MsgStyle::Question, kModelTitle, m_splash.owner())
            != MsgResult::Yes) {
            // The update check still runs; then the program ends without a main window.
            m_abandoned = true;
            m_splash.closeSplash();
        }
    }
}

void StartupSequence::checkForDataUpdate()
{
    // The seam replaces the built-in check; the built-in check passes false to DataUpdate.
    if (m_seams.checkForDataUpdate)
        m_seams.checkForDataUpdate();
    else
        DrugDataUpdates().DataUpdate(false);
}

StartupSequence::Outcome StartupSequence::fail(const std::exception_ptr &error)
{
    // Called from Run's handlers, so nothing here may throw back out: the box and the splash
    // closing are each guarded.
    try {
        MsgBox(ErrorText(error), MsgStyle::OKOnly | MsgStyle::Critical, kErrorTitle, m_splash.owner());
    } catch (...) {
        // A box that cannot be shown must not take the program down.
    }
    runOn([this] { m_splash.closeSplash(); });
    return Outcome::Failed;
}
