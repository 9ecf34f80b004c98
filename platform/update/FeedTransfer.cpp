/*
 * Moves one file of an update source into a caller's device. A folder file is read one megabyte
 * per event-loop turn, and a network file is read from a QNetworkReply as its data arrives. Both
 * paths feed take(), which enforces the size limit, writes to the sink and adds to the SHA-256.
 * Both end in finish(), which runs once, keeps the error text (empty on success), closes the file,
 * drops the reply and emits finished(). Every handler checks m_finished first, so events that come
 * after an abort or a failure do nothing.
 */
#include "FeedTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// One folder read is 1 MiB, so a 3 MiB file copies in three turns, and a fourth, empty read ends
// it.
constexpr qint64 kPieceBytes = 1024 * 1024;

// Turns a Qt network error into words for the error texts. Codes not listed appear as "network
// error" followed by the enum's integer value.
QString networkReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("the connection was refused");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("the server was not found");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out cancels the reply
        return QStringLiteral("no answer in time");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("the server closed the connection");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("the secure connection could not be established");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("the proxy server failed");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("the network is not available");
    default:
        return QStringLiteral("network error %1").arg(int(error));
    }
}

}

FeedTransfer::FeedTransfer(QNetworkAccessManager *network, int transferTimeoutMs, QObject *parent)
    : QObject(parent), m_network(network), m_transferTimeoutMs(transferTimeoutMs)
{
}

// A reply still running is disconnected before its abort, so the abort's finished signal cannot
// reach networkFinished on an object being destroyed. No finished() is emitted here.
FeedTransfer::~FeedTransfer()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// Allowed once per object. A source problem and the folder case are deferred by a zero-time timer,
// so finished() never fires before start() returns. The timer has this object as context, so the
// lambda is dropped if the object is destroyed first.
void FeedTransfer::start(const UpdateSource &source, const QString &fileName, QIODevice *sink, qint64 maxBytes)
{
    Q_ASSERT(!m_started);
    m_started = true;
    m_source = source;
    m_fileName = fileName;
    m_sink = sink;
    m_maxBytes = maxBytes;
    if (!source.problem().isEmpty()) {
        QTimer::singleShot(0, this, [this] { finish(m_source.problem()); });
        return;
    }
    if (!source.isNetwork()) {
        QTimer::singleShot(0, this, [this] { startFolder(); });
        return;
    }
    // The transfer time-out fails the reply when no bytes move for that long. AlwaysNetwork
    // bypasses the HTTP cache so a stale manifest is not read. At most five redirects are
    // followed.
    QNetworkRequest request(source.fileUrl(fileName));
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &FeedTransfer::readNetwork);
    connect(m_reply, &QNetworkReply::finished, this, &FeedTransfer::networkFinished);
}

// When still running, this finishes synchronously as a failure, so finished() is emitted before
// abort() returns.
void FeedTransfer::abort()
{
    if (m_finished)
        return;
    finish(QStringLiteral("The transfer was stopped."));
}

// Covers every byte take() accepted so far; after a failure that is only the part written.
QByteArray FeedTransfer::sha256() const { return m_hash.result(); }

// Runs from the deferred timer, so an abort in between is caught by the m_finished check. Only a
// missing folder or a missing file sets m_nothingThere; a file that exists but will not open does
// not.
void FeedTransfer::startFolder()
{
    if (m_finished)
        return;
    const QString folder = m_source.folderPath();
    if (!QFileInfo(folder).isDir()) {
        m_nothingThere = true;
        finish(QStringLiteral("The update folder %1 does not exist or cannot be reached.").arg(m_source.display()));
        return;
    }
    m_file.setFileName(m_source.filePath(m_fileName));
    if (!QFileInfo(m_file.fileName()).isFile()) {
        m_nothingThere = true;
        finish(QStringLiteral("The update folder %1 holds no file \"%2\".").arg(m_source.display(), m_fileName));
        return;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        finish(QStringLiteral("The file \"%1\" of the update folder %2 cannot be read.").arg(m_fileName, m_source.display()));
        return;
    }
    copyNextPiece();
}

void FeedTransfer::copyNextPiece()
{
    if (m_finished)
        return;
    const QByteArray piece = m_file.read(kPieceBytes);
    // An empty read counts as success only at end of file with no error, so a read failure is not
    // mistaken for the end.
    if (piece.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError || !m_file.atEnd())
            finish(QStringLiteral("The file \"%1\" of the update folder %2 cannot be read.").arg(m_fileName, m_source.display()));
        else
            finish();
        return;
    }
    // A failed take() has already finished the transfer, so no further piece is scheduled.
    if (!take(piece))
        return;
    // One piece per turn, so the windows stay responsive while a large file copies.
    QTimer::singleShot(0, this, [this] { copyNextPiece(); });
}

void FeedTransfer::readNetwork()
{
    if (m_finished || !m_reply)
        return;
    // An error page is not the file.
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status attribute is taken as the file; only a known status other
    // than 200 is discarded.
    if (status.isValid() && status.toInt() != 200) {
        m_reply->readAll();
        return;
    }
    take(m_reply->readAll());
}

void FeedTransfer::networkFinished()
{
    if (m_finished || !m_reply)
        return;
    // Kept locally because a take() that fails runs finish(), which clears m_reply.
    QNetworkReply *reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The rest of a 200 answer is taken first; take() may fail on size or writing, hence the check
    // after it.
    if (reply->error() == QNetworkReply::NoError && status == 200)
        take(reply->readAll());
    if (m_finished)
        return;
    // Status 0 with an error means no HTTP answer at all, so the source counts as unreachable. A
    // 404 answer gives "answered ... with HTTP status 404". An error after a 200 means the body
    // broke off.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        finish(QStringLiteral("The update source %1 could not be reached: %2.")
                   .arg(m_source.display(), networkReason(reply->error())));
    } else if (status != 200) {
        finish(QStringLiteral("The update source %1 answered \"%2\" with HTTP status %3.")
                   .arg(m_source.display(), m_fileName)
                   .arg(status));
    } else if (reply->error() != QNetworkReply::NoError) {
        finish(QStringLiteral("The file \"%1\" could not be downloaded from %2: %3.")
                   .arg(m_fileName, m_source.display(), networkReason(reply->error())));
    } else {
        finish();
    }
}

bool FeedTransfer::take(const QByteArray &data)
{
    if (data.isEmpty())
        return true;
    // Checked before writing, so the sink never exceeds maxBytes: with a limit of 100 and 80 bytes
    // taken, a 30-byte chunk fails and none of it is written.
    if (m_bytes + data.size() > m_maxBytes) {
        finish(QStringLiteral("The file \"%1\" of the update source %2 is larger than expected.")
                   .arg(m_fileName, m_source.display()));
        return false;
    }
    // A short write counts as a failure, just like an error.
    if (m_sink->write(data) != data.size()) {
        finish(QStringLiteral("The downloaded file could not be written: %1.").arg(m_sink->errorString()));
        return false;
    }
    m_hash.addData(data);
    m_bytes += data.size();
    return true;
}

void FeedTransfer::finish(const QString &error)
{
    if (m_finished)
        return;
    // The flag is set before anything else, so signals raised during the cleanup find the transfer
    // finished.
    m_finished = true;
    m_error = error;
    m_file.close();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // Disconnected before the abort so the abort's finished signal does not re-enter
        // networkFinished. The reply is deleted later because this may run inside that reply's own
        // finished signal.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    Q_EMIT finished();
}
