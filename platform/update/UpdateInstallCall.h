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
class QTemporaryFile;
class UpdateLog;

// Downloads the drug database the manifest names into a temporary file beside the target,
// and only when its size and SHA-256 match the manifest and it opens as a drug database
// renames it over the target in one step. Any failure removes the temporary file and leaves
// the target as it was: DownloadFailed when the file could not be fetched or is not the
// announced one, CopyFailed when it arrived intact but cannot be put in place.
class UpdateInstallCall : public AsyncUpdateCall {
    Q_OBJECT
public:
    // Without a manifest from an earlier check, the manifest is read first.
    UpdateInstallCall(UpdateSource source, std::optional<UpdateManifest> manifest, QString targetPath,
                      QNetworkAccessManager *network, int transferTimeoutMs, const UpdateLog &log,
                      QObject *parent = nullptr);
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
    const UpdateLog &m_log;
    QBuffer m_manifestBuffer;
    std::unique_ptr<QTemporaryFile> m_download;
    std::unique_ptr<FeedTransfer> m_transfer;
    DataUpdateStatus m_status = DataUpdateStatus::Unknown;
};
