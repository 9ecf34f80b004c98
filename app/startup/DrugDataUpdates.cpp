/*
 * Runs the drug database update flow. It first asks a PhoneHome, made by the injected factory or
 * by default, whether a newer database exists. It then asks the user, installs the update behind
 * the progress window, re-reads the version record and reports a StatusMessage. ProgressShown and
 * OnExit tie the progress window, the progress label and the running flag to scopes, so that an
 * exception unwinds each of them. Only update-source errors become messages; every other DxoError
 * propagates.
 */
#include "DrugDataUpdates.h"

#include "AppGlobals.h"
#include "DxoError.h"
#include "Forms.h"
#include "IDrugListWindow.h"
#include "MessageService.h"
#include "PhoneHome.h"
#include "QtProgressLabel.h"
#include "UpdateErrors.h"
#include "UpdateServiceOptions.h"
#include "VariantConvert.h"
#include "VersionRecord.h"
#include "frmProgress.h"

#include <QLabel>

#include <optional>

namespace {

// One flag for the whole program rather than per object, so a second DrugDataUpdates instance is
// refused while the first runs.
bool s_running = false;

const QString kNoUpdates = QStringLiteral("No drug database updates are available.");
const QString kQuestion = QStringLiteral("An updated drug database is now available. Do you want to install it?");
const QString kProgressCaption = QStringLiteral("Downloading Drug Database Update ");
const QString kCheckingCaption = QStringLiteral("Checking for Drug Database Updates ");
const QString kAlreadyRunning =
    QStringLiteral("A drug database update is already in progress. Please wait until it has finished.");

// Runs `leave` when the scope ends, however it ends.
template <typename Leave>
class OnExit {
public:
    explicit OnExit(Leave leave) : m_leave(std::move(leave)) {}
    ~OnExit() { m_leave(); }
    OnExit(const OnExit &) = delete;
    OnExit &operator=(const OnExit &) = delete;

private:
    Leave m_leave;
};

// The progress window, shown application-modal for as long as this lives and unloaded on
// every way out, an error included.
class ProgressShown {
public:
    // The window comes from Forms and is unloaded, not just hidden, when this object is destroyed.
    explicit ProgressShown(const QString &caption) : m_window(Forms::get<frmProgress>())
    {
        m_window->lblProgress()->setText(caption);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    ~ProgressShown() { Forms::unload<frmProgress>(); }
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

    QLabel *label() const { return m_window->lblProgress(); }

private:
    frmProgress *m_window;
};

QString checkFailedMessage(const DxoError &error)
{
    return QStringLiteral("DXO could not check for drug database updates.\n\n%1\n\n"
                          "DXO goes on with the drug database it has. Please try again later.")
        .arg(error.description());
}

}

DrugDataUpdates::DrugDataUpdates(PhoneHomeFactory makePhoneHome) : m_makePhoneHome(std::move(makePhoneHome)) {}

bool DrugDataUpdates::IsRunning() { return s_running; }

QString DrugDataUpdates::StatusMessage(qint32 status)
{
    // The int is cast back to the enum; any value not listed, Unknown included, gets the
    // unknown-error text.
    switch (static_cast<DataUpdateStatus>(status)) {
    case DataUpdateStatus::Successful:
        return QStringLiteral("Your drug database was updated successfully.");
    case DataUpdateStatus::DownloadFailed:
        return QStringLiteral("The new drug database could not be downloaded. Please try again later.");
    case DataUpdateStatus::CopyFailed:
        return QStringLiteral("The new drug information was downloaded, but it could not be installed in the DXO "
                              "database. Please restart DXO and try again.");
    default:
        return QStringLiteral("Your drug database could not be updated because of an unknown error.");
    }
}

void DrugDataUpdates::DataUpdate(bool userRequested)
{
    // The waits below let window events run, so the menu could ask again meanwhile.
    if (s_running) {
        MsgBox(kAlreadyRunning, MsgStyle::Information, Title);
        return;
    }
    s_running = true;
    // Clears the flag on every exit, including a rethrown error.
    const OnExit running([] { s_running = false; });

    // The version texts are converted to numbers here for the service's comparison.
    const double version = VariantConvert::toDouble(AppGlobals::DrugDBVersion);
    const qint16 build = VariantConvert::toInt16(AppGlobals::DrugDBBuild);

    // The factory, when given, replaces the default PhoneHome.
    const std::unique_ptr<PhoneHome> phoneHome = m_makePhoneHome ? m_makePhoneHome() : std::make_unique<PhoneHome>();
    bool available = false;
    try {
        // From the menu the main window stands behind the check's wait, so the progress window
        // blocks it meanwhile. At start-up only the splash stands, which takes no input.
        std::optional<ProgressShown> checking;
        // The optional is destroyed at the end of the try, so the checking window is gone before
        // any message box opens.
        if (userRequested)
            checking.emplace(kCheckingCaption);
        available = phoneHome->CheckForDataUpdate(version, build);
    } catch (const DxoError &error) {
        // Errors that are not source problems leave the flow and reach the caller, with the flag
        // already cleared by OnExit.
        if (!UpdateErrors::isSourceProblem(error))
            throw;
        MsgBox(checkFailedMessage(error), MsgStyle::Exclamation, Title);
        return;
    }
    if (!available) {
        if (userRequested)
            MsgBox(kNoUpdates, MsgStyle::OKOnly, Title);
        return;
    }
    // At start-up the question is asked only when the service says the reminder is due; from the
    // menu it is always asked.
    if (!phoneHome->ShouldNotifyUserOfDataUpdate() && !userRequested)
        return;
    if (MsgBox(kQuestion, MsgStyle::YesNo, Title) != MsgResult::Yes) {
        // Declining asks the service to remind the user again in 30 days.
        phoneHome->NotifyMeOfUpdateAgainInDays(30);
        return;
    }

    DataUpdateStatus status = DataUpdateStatus::Unknown;
    {
        // The block ends before VersionRecord::Read and the final message, so the progress window
        // is unloaded by then.
        const ProgressShown progress(kProgressCaption);
        QtProgressLabel caption(progress.label());
        phoneHome->setTheProgressLabel(&caption);
        // Declared after caption, so it is destroyed first: the service drops its pointer before
        // the QtProgressLabel it points to is destroyed.
        const OnExit dropLabel([&phoneHome] { phoneHome->setTheProgressLabel(nullptr); });
        try {
            status = phoneHome->DoDataUpdate(UpdateServiceOptions().drugDatabasePath);
        } catch (const DxoError &error) {
            // The service stopped answering: nothing was installed.
            if (!UpdateErrors::isSourceProblem(error))
                throw;
            // A source error during the download is reported as DownloadFailed, not thrown.
            status = DataUpdateStatus::DownloadFailed;
        }
    }

    // Read on every outcome, so the globals match whatever database is now on disk.
    VersionRecord::Read();
    // The windows that stand list the drugs of the database that was there before.
    if (status == DataUpdateStatus::Successful) {
        for (IDrugListWindow *window : Forms::allLoaded<IDrugListWindow>())
            window->refillDrugLists();
    }
    MsgBox(StatusMessage(static_cast<qint32>(status)), MsgStyle::OKOnly, Title);
}
