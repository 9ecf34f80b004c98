/*
 * Runs one update check. start() logs, removes stale downloads and fetches the manifest into a
 * memory buffer through a FeedTransfer. transferFinished() parses the manifest, compares versions,
 * lets a remembered refusal override the answer, then calls complete() on every path. The answer,
 * or the error met, is kept for available().
 */
#include "UpdateCheckCall.h"

#include "DownloadFile.h"
#include "FeedTransfer.h"
#include "RefusedDownload.h"
#include "UpdateErrors.h"
#include "UpdateLog.h"

#include <QLocale>

UpdateCheckCall::UpdateCheckCall(UpdateSource source, QNetworkAccessManager *network, int transferTimeoutMs,
                                 QString drugDatabasePath, double version, qint16 build,
                                 const RefusedDownload &refused, const UpdateLog &log, QObject *parent)
    : AsyncUpdateCall(parent), m_source(std::move(source)), m_drugDatabasePath(std::move(drugDatabasePath)),
      m_version(version), m_build(build), m_refused(refused), m_log(log),
      m_transfer(std::make_unique<FeedTransfer>(network, transferTimeoutMs))
{
    // Connected before start() can run; the transfer never emits finished() before its start()
    // returns.
    connect(m_transfer.get(), &FeedTransfer::finished, this, &UpdateCheckCall::transferFinished);
}

UpdateCheckCall::~UpdateCheckCall() = default;

void UpdateCheckCall::start()
{
    m_log.write(QStringLiteral("Checking %1 for a drug database newer than version %2 build %3.")
                    .arg(m_source.display(), QLocale::c().toString(m_version, 'g', 15))
                    .arg(m_build));
    for (const QString &name : DownloadFile::removeStale(m_drugDatabasePath))
        m_log.write(QStringLiteral("Removed %1, left behind by an install that did not finish.").arg(name));
    // FeedTransfer writes into the buffer, so it must be open; MaximumBytes caps the manifest's
    // size.
    m_buffer.open(QIODevice::WriteOnly);
    m_transfer->start(m_source, UpdateSource::manifestFileName(), &m_buffer, UpdateManifest::MaximumBytes);
}

bool UpdateCheckCall::available() const
{
    // The stored error is thrown as a copy each time, so available() may be asked repeatedly with
    // the same outcome.
    if (m_error)
        throw *m_error;
    return m_available;
}

void UpdateCheckCall::transferFinished()
{
    if (m_transfer->succeeded()) {
        try {
            m_manifest = UpdateManifest::parse(m_buffer.data());
            m_available = m_manifest->isNewerThan(m_version, m_build);
            m_log.write(QStringLiteral("The source offers version %1 build %2: %3.")
                            .arg(m_manifest->versionText())
                            .arg(m_manifest->build())
                            .arg(m_available ? QStringLiteral("newer") : QStringLiteral("not newer")));
            // When the source still offers the exact file refused before, the manifest's verdict
            // is replaced by a comparison of the file's true version and build with the installed
            // ones.
            if (const auto truth = m_refused.find(m_manifest->sha256())) {
                m_available = UpdateManifest::isNewer(truth->version, truth->build, m_version, m_build);
                m_log.write(QStringLiteral("That file was refused before: it is truly version %1 build %2, %3.")
                                .arg(QLocale::c().toString(truth->version, 'g', 15))
                                .arg(truth->build)
                                .arg(m_available ? QStringLiteral("newer") : QStringLiteral("not newer")));
            }
        } catch (const DxoError &error) {
            // A manifest that does not parse becomes the result's error; m_available stays false.
            m_error = error;
            m_log.write(error.description());
        }
    } else if (m_transfer->nothingThere() && m_source.isDefault()) {
        m_log.write(QStringLiteral("Nothing is published at %1.").arg(m_source.display()));
    } else {
        m_error = UpdateErrors::sourceUnreachable(m_transfer->errorText());
        m_log.write(m_transfer->errorText());
    }
    complete();
}
