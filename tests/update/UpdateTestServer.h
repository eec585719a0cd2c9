#pragma once
// A small HTTP server inside the test process, on 127.0.0.1 and a port the system picks. Each path has a
// canned answer: a body, an error status, a redirect, a body that stops early, one that trickles, one
// that never ends, or silence; any of them may claim a content encoding.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class UpdateTestServer : public QObject {
public:
    enum class Mode {
        Whole,     // the whole body, then close
        Truncate,  // announces the whole body, sends half and closes
        Stall,     // never answers
        HalfStall, // announces the whole body, sends half and then nothing
        Trickle,   // announces the whole body and sends it one byte every trickleMs
        Endless    // announces no length and sends the body again and again, as fast as the client reads
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        Mode mode = Mode::Whole;
        QByteArray location;
        int trickleMs = 1000;
        QByteArray encoding = QByteArray(); // sent as Content-Encoding when not empty
    };

    UpdateTestServer() { connect(&m_server, &QTcpServer::newConnection, this, &UpdateTestServer::accept); }

    bool Listen() { return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0); }
    QString Base() const {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(m_server.tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_server.serverPort());
    }

    // Serves over TLS with this certificate from now on.
    void UseTls(const QSslCertificate& certificate, const QSslKey& key) {
        m_server.tls = true;
        m_server.certificate = certificate;
        m_server.key = key;
    }
    int TlsSessions() const { return m_server.sessions; } // handshakes that completed
    quint16 Port() const { return m_server.serverPort(); }

    void Set(const QByteArray& path, const Answer& answer) { m_answers[path] = answer; }
    void Clear() {
        m_answers.clear();
        requested.clear();
        requestHeads.clear();
        endlessBytesSent = 0;
        trickled = 0;
    }

    QList<QByteArray> requested;    // paths asked for, in order
    QList<QByteArray> requestHeads; // their request lines and headers
    qint64 endlessBytesSent = 0;    // bytes of endless bodies handed to the system
    int trickled = 0;               // body bytes sent one at a time, over all trickling answers

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { m_pending.remove(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        const int end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
        requestHeads << pending.left(end);
        pending.clear();
        const QByteArray path = requestLine.value(1);
        requested << path;
        const Answer answer = m_answers.value(path, Answer{404, QByteArray("not here"), Mode::Whole, {}});
        if (answer.mode == Mode::Stall)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
        if (answer.mode != Mode::Endless)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += "Connection: close\r\n";
        if (!answer.location.isEmpty())
            head += "Location: " + answer.location + "\r\n";
        if (!answer.encoding.isEmpty())
            head += "Content-Encoding: " + answer.encoding + "\r\n";
        head += "\r\n";
        socket->write(head);
        if (answer.mode == Mode::Trickle) {
            trickle(socket, answer.body, answer.trickleMs);
        } else if (answer.mode == Mode::Endless) {
            endless(socket, answer.body);
        } else if (answer.mode == Mode::Whole) {
            socket->write(answer.body);
            socket->disconnectFromHost();
        } else {
            socket->write(answer.body.left(answer.body.size() / 2));
            socket->flush();
            if (answer.mode == Mode::Truncate)
                socket->disconnectFromHost();
        }
    }

    // One byte per tick, each tick soon enough to keep a stall timer from firing; ends with the body or
    // when the client goes.
    void trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs) {
        auto* timer = new QTimer(socket);
        QPointer<QTcpSocket> alive(socket);
        auto sent = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, socket, [this, alive, timer, body, sent] {
            if (!alive || alive->state() != QAbstractSocket::ConnectedState || *sent >= body.size()) {
                timer->stop();
                return;
            }
            ++trickled;
            alive->write(body.mid((*sent)++, 1));
            alive->flush();
        });
        timer->start(intervalMs);
    }

    // Keeps a few copies of the body queued while the client reads them; ends only when the client goes.
    void endless(QTcpSocket* socket, const QByteArray& body) {
        if (body.isEmpty())
            return;
        QPointer<QTcpSocket> alive(socket);
        auto feed = [alive, body] {
            while (alive && alive->state() == QAbstractSocket::ConnectedState &&
                   alive->bytesToWrite() < 4 * body.size())
                alive->write(body);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, feed](qint64 written) {
            endlessBytesSent += written;
            feed();
        });
        feed();
    }

    // Hands each connection over as a plain socket, or as a TLS socket that starts its handshake.
    class Server : public QTcpServer {
    public:
        bool tls = false;
        QSslCertificate certificate;
        QSslKey key;
        int sessions = 0;

    protected:
        void incomingConnection(qintptr descriptor) override {
            if (!tls) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            auto* socket = new QSslSocket;
            socket->setSocketDescriptor(descriptor);
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            connect(socket, &QSslSocket::encrypted, this, [this] { ++sessions; });
            addPendingConnection(socket);
            socket->startServerEncryption();
        }
    };

    Server m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
