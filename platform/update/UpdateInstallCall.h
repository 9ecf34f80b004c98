#pragma once

#include "AsyncUpdateCall.h"
#include "DataUpdateStatus.h"
#include "UpdateManifest.h"
#include "UpdateSource.h"

#include <QBuffer>
#include <QString>

#include <memory>
#include <optional>

class FeedTransfer;
class QNetworkAccessManager;
class DownloadFile;
class RefusedDownload;
class UpdateLog;

// Downloads the drug database the manifest names into a download file beside the target
// (DownloadFile), and only when its size and SHA-256 match the manifest, it opens as a drug
// database and its version record is the announced version and build, renames it over the
// target in one step. A database that is not the announced version is remembered
// (RefusedDownload). Any failure removes the download and leaves the target as it was:
// DownloadFailed when the file could not be fetched or is not the announced one, CopyFailed
// when it arrived intact but cannot be put in place. Downloads that killed installs left
// behind are removed first.
class UpdateInstallCall : public AsyncUpdateCall {
    Q_OBJECT
public:
    // Without a manifest from an earlier check, the manifest is read first.
    UpdateInstallCall(UpdateSource source, std::optional<UpdateManifest> manifest, QString targetPath,
                      QNetworkAccessManager *network, int transferTimeoutMs, const RefusedDownload &refused,
                      const UpdateLog &log, QObject *parent = nullptr);
    ~UpdateInstallCall() override;

    void start() override;

    DataUpdateStatus status() const { return m_status; }

private:
    void manifestFinished();
    void startDownload();
    void downloadFinished();
    void install();
    void fail(DataUpdateStatus status, const QString &why);

    UpdateSource m_source;
    std::optional<UpdateManifest> m_manifest;
    QString m_targetPath;
    QNetworkAccessManager *m_network;
    int m_transferTimeoutMs;
    const RefusedDownload &m_refused;
    const UpdateLog &m_log;
    QBuffer m_manifestBuffer;
    std::unique_ptr<DownloadFile> m_download;
    std::unique_ptr<FeedTransfer> m_transfer;
    DataUpdateStatus m_status = DataUpdateStatus::Unknown;
};
