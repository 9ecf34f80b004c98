#pragma once

#include "AsyncUpdateCall.h"
#include "DxoError.h"
#include "UpdateManifest.h"
#include "UpdateSource.h"

#include <QBuffer>

#include <memory>
#include <optional>

class FeedTransfer;
class QNetworkAccessManager;
class RefusedDownload;
class UpdateLog;

// Reads the source's manifest and decides whether it offers a drug database newer than
// (version, build); a database refused before for a version record other than its manifest's
// is judged by its true version (RefusedDownload). Nothing published at the default source means no update; a source that
// cannot be reached, or a manifest that is not valid, is an error of the result. Downloads
// that killed installs left beside the drug database are removed first.
class UpdateCheckCall : public AsyncUpdateCall {
    Q_OBJECT
public:
    UpdateCheckCall(UpdateSource source, QNetworkAccessManager *network, int transferTimeoutMs,
                    QString drugDatabasePath, double version, qint16 build, const RefusedDownload &refused,
                    const UpdateLog &log, QObject *parent = nullptr);
    ~UpdateCheckCall() override;

    void start() override;

    // After completion: the answer, or raises the error the check met.
    bool available() const;
    // The manifest read, when there was a valid one.
    const std::optional<UpdateManifest> &manifest() const { return m_manifest; }

private:
    void transferFinished();

    UpdateSource m_source;
    QString m_drugDatabasePath;
    double m_version;
    qint16 m_build;
    const RefusedDownload &m_refused;
    const UpdateLog &m_log;
    QBuffer m_buffer;
    std::unique_ptr<FeedTransfer> m_transfer;
    bool m_available = false;
    std::optional<UpdateManifest> m_manifest;
    std::optional<DxoError> m_error;
};
