#pragma once

#include "UpdateSource.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// Copies one file of an update source into a device, on the caller's thread while it lets Qt
// events run: a network file through QtNetwork, a folder's file a piece per event-loop turn.
// It stops with an error when more arrives than `maxBytes`, when the network is silent for
// longer than the transfer time-out, or on abort(). The SHA-256 of what arrived is
// kept alongside. Error texts name the source without user name, password or query.
class FeedTransfer : public QObject {
    Q_OBJECT
public:
    FeedTransfer(QNetworkAccessManager *network, int transferTimeoutMs, QObject *parent = nullptr);
    ~FeedTransfer() override;

    // `sink` stays the caller's and must be open for writing.
    void start(const UpdateSource &source, const QString &fileName, QIODevice *sink, qint64 maxBytes);
    // Stops a transfer still running; it then finishes as failed.
    void abort();

    bool isFinished() const { return m_finished; }
    bool succeeded() const { return m_finished && m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    // A folder source whose folder or file does not exist: nothing is published there.
    bool nothingThere() const { return m_nothingThere; }
    qint64 bytesReceived() const { return m_bytes; }
    QByteArray sha256() const;

Q_SIGNALS:
    void finished();

private:
    void startFolder();
    void copyNextPiece();
    void readNetwork();
    void networkFinished();
    bool take(const QByteArray &data);
    void finish(const QString &error = QString());

    QNetworkAccessManager *m_network;
    int m_transferTimeoutMs;
    UpdateSource m_source;
    QString m_fileName;
    QIODevice *m_sink = nullptr;
    qint64 m_maxBytes = 0;
    qint64 m_bytes = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QFile m_file;
    QPointer<QNetworkReply> m_reply;
    bool m_started = false;
    bool m_finished = false;
    bool m_nothingThere = false;
    QString m_error;
};
