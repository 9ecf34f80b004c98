#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: answers GET requests from a table of
// paths, one request per connection, and serves at most a bounded number of connections.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        // Announce more bytes than the body holds, then close: a broken-off transfer.
        qint64 announcedLength = -1;
        // Accept the request and never answer.
        bool silent = false;
        // Send this many bytes of the body, then hold the rest back until release(): a slow
        // feed whose pace the test sets.
        qint64 holdAfter = -1;
    };

    static constexpr int MaximumConnections = 50;

    LoopbackHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    void serve(const QString &path, const Response &response) { m_responses.insert(path, response); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }
    const QStringList &requestedPaths() const { return m_requested; }

    // Sends what the held answers still owe and closes their connections.
    void release()
    {
        const auto held = std::exchange(m_held, {});
        for (const auto &[socket, rest] : held) {
            if (!socket)
                continue;
            socket->write(rest);
            socket->disconnectFromHost();
        }
    }

    // A loopback port with nothing listening on it.
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            if (++m_connections > MaximumConnections) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        m_pending.remove(socket);
        const QString path = words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();
        m_requested.append(path);
        const Response response = m_responses.value(path, Response{404, QByteArrayLiteral("not found")});
        if (response.silent)
            return;
        const qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
        head += "Content-Type: application/octet-stream\r\n";
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (response.holdAfter >= 0 && response.holdAfter < response.body.size()) {
            socket->write(head + response.body.left(response.holdAfter));
            m_held.append({socket, response.body.mid(response.holdAfter)});
            return;
        }
        socket->write(head + response.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QStringList m_requested;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_held;
    int m_connections = 0;
};
