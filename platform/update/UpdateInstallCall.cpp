/*
 * Runs one install as a chain of event-driven steps. start() uses the check's manifest or fetches
 * one, and startDownload() streams the named file into a DownloadFile beside the target.
 * downloadFinished() checks size and hash. install() syncs the file, opens it as a drug database,
 * compares its version record and replaces the target. Each step leads either to the next one or
 * to fail(), and each of those two ends calls complete().
 */
#include "UpdateInstallCall.h"

#include "DownloadFile.h"
#include "DrugDatabaseFile.h"
#include "DxoError.h"
#include "FeedTransfer.h"
#include "RefusedDownload.h"
#include "UpdateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

UpdateInstallCall::UpdateInstallCall(UpdateSource source, std::optional<UpdateManifest> manifest, QString targetPath,
                                     QNetworkAccessManager *network, int transferTimeoutMs,
                                     const RefusedDownload &refused, const UpdateLog &log, QObject *parent)
    : AsyncUpdateCall(parent), m_source(std::move(source)), m_manifest(std::move(manifest)),
      m_targetPath(QDir::cleanPath(targetPath)), m_network(network), m_transferTimeoutMs(transferTimeoutMs),
      m_refused(refused), m_log(log)
{
}

UpdateInstallCall::~UpdateInstallCall()
{
    // The transfer goes first: it may still write into the download.
    m_transfer.reset();
}

void UpdateInstallCall::start()
{
    m_log.write(QStringLiteral("Updating %1 from %2.").arg(QDir::toNativeSeparators(m_targetPath), m_source.display()));
    if (m_manifest) {
        // The check that offered this manifest has just cleared the folder.
        startDownload();
        return;
    }
    for (const QString &name : DownloadFile::removeStale(m_targetPath))
        m_log.write(QStringLiteral("Removed %1, left behind by an install that did not finish.").arg(name));
    // The manifest goes to memory, capped at MaximumBytes, exactly as in the check.
    m_manifestBuffer.open(QIODevice::WriteOnly);
    m_transfer = std::make_unique<FeedTransfer>(m_network, m_transferTimeoutMs);
    connect(m_transfer.get(), &FeedTransfer::finished, this, &UpdateInstallCall::manifestFinished);
    m_transfer->start(m_source, UpdateSource::manifestFileName(), &m_manifestBuffer, UpdateManifest::MaximumBytes);
}

void UpdateInstallCall::manifestFinished()
{
    if (!m_transfer->succeeded()) {
        // Any failure to get or parse the manifest counts as DownloadFailed.
        fail(DataUpdateStatus::DownloadFailed, m_transfer->errorText());
        return;
    }
    try {
        m_manifest = UpdateManifest::parse(m_manifestBuffer.data());
    } catch (const DxoError &error) {
        fail(DataUpdateStatus::DownloadFailed, error.description());
        return;
    }
    startDownload();
}

void UpdateInstallCall::startDownload()
{
    m_download = std::make_unique<DownloadFile>(m_targetPath);
    // Checked before the manifest transfer is released; a download file that cannot be opened
    // means CopyFailed.
    if (!m_download->open()) {
        fail(DataUpdateStatus::CopyFailed, QStringLiteral("No file can be written in %1.")
                                               .arg(QDir::toNativeSeparators(QFileInfo(m_targetPath).absolutePath())));
        return;
    }
    if (m_transfer) {
        // We may be inside the manifest transfer's own signal: it goes when the loop turns.
        m_transfer->disconnect(this);
        m_transfer.release()->deleteLater();
    }
    m_transfer = std::make_unique<FeedTransfer>(m_network, m_transferTimeoutMs);
    connect(m_transfer.get(), &FeedTransfer::finished, this, &UpdateInstallCall::downloadFinished);
    // The announced size is the limit, so a longer file fails as soon as it exceeds it; a shorter
    // one is caught in downloadFinished().
    m_transfer->start(m_source, m_manifest->fileName(), &m_download->file(), m_manifest->size());
}

void UpdateInstallCall::downloadFinished()
{
    if (!m_transfer->succeeded()) {
        fail(DataUpdateStatus::DownloadFailed, m_transfer->errorText());
        return;
    }
    // The size is checked before the hash; either mismatch is DownloadFailed, and fail() removes
    // the file.
    if (m_transfer->bytesReceived() != m_manifest->size()) {
        fail(DataUpdateStatus::DownloadFailed, QStringLiteral("The download has %1 bytes instead of %2.")
                                                   .arg(m_transfer->bytesReceived())
                                                   .arg(m_manifest->size()));
        return;
    }
    if (m_transfer->sha256() != m_manifest->sha256()) {
        fail(DataUpdateStatus::DownloadFailed, QStringLiteral("The download does not match its SHA-256 checksum."));
        return;
    }
    install();
}

void UpdateInstallCall::install()
{
    // On disk before it replaces anything, so a crash cannot leave a half-written database.
    if (!m_download->sync()) {
        fail(DataUpdateStatus::CopyFailed, QStringLiteral("The download could not be saved."));
        return;
    }
    // The file stays open (and locked) until it is in place.
    const DrugDatabaseFile database(m_download->path());
    if (!database.problem().isEmpty()) {
        fail(DataUpdateStatus::CopyFailed,
             QStringLiteral("The downloaded file is not a drug database: %1.").arg(database.problem()));
        return;
    }
    // A database that is not the announced version would be offered again at every check.
    if (database.version() != m_manifest->version() || database.build() != m_manifest->build()) {
        try {
            // A refusal that cannot be stored is only logged; the check would then offer this file
            // again.
            m_refused.remember(m_manifest->sha256(), {database.version(), database.build()});
        } catch (const DxoError &error) {
            m_log.write(error.description()); // the refusal stands all the same
        }
        // A wrong version is DownloadFailed rather than CopyFailed, since the file is not the
        // announced one.
        fail(DataUpdateStatus::DownloadFailed,
             QStringLiteral("The download holds version %1 build %2, but the update information announced "
                            "version %3 build %4.")
                 .arg(QLocale::c().toString(database.version(), 'g', 15))
                 .arg(database.build())
                 .arg(m_manifest->versionText())
                 .arg(m_manifest->build()));
        return;
    }
    if (!m_download->replaceTarget()) {
        fail(DataUpdateStatus::CopyFailed,
             QStringLiteral("The new drug database could not replace %1.").arg(QDir::toNativeSeparators(m_targetPath)));
        return;
    }
    m_download.reset();
    // The status is set before complete(), so a caller woken by completion reads Successful.
    m_status = DataUpdateStatus::Successful;
    m_log.write(QStringLiteral("Installed version %1 build %2.").arg(m_manifest->versionText()).arg(m_manifest->build()));
    complete();
}

// Every failure goes through here, so each logs one line and calls complete() once with its
// status.
void UpdateInstallCall::fail(DataUpdateStatus status, const QString &why)
{
    m_download.reset(); // removes the partial or refused file
    m_status = status;
    m_log.write(QStringLiteral("The update failed, the drug database is unchanged: %1").arg(why));
    complete();
}
