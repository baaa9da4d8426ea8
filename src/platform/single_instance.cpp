#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr int kWaitMs = 3000;
// A path is a few KB at most; anything longer is not one of ours.
constexpr quint32 kLongestMessage = 64 * 1024;
constexpr char kTaken = '1';
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    socketPath_ = folder + QStringLiteral("/brannock-viewer-") + QString::fromLatin1(digest);
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

bool SingleInstance::handOver(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    const QByteArray bytes = path.toUtf8();
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << quint32(bytes.size());
    message += bytes;
    socket.write(message);
    // Only a running program accepts a connection (what a crash leaves of
    // the socket refuses it), so from here on the path is that program's,
    // even when it is too busy to answer at once: a second program on the
    // same folders would be worse than a path opened late.
    if (socket.waitForBytesWritten(kWaitMs)) {
        while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(kWaitMs)) {
        }
    }
    if (socket.read(1) != QByteArray(1, kTaken))
        qWarning("brannock-viewer: the running program did not answer; the path may open late");
    return true;
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the socket: what is left of it is from a program
    // that ended without removing it.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::receive);
    return true;
}

void SingleInstance::receive()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            quint32 size = 0;
            QDataStream(socket->peek(4)) >> size;
            if (size > kLongestMessage) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + qint64(size))
                return;
            socket->read(4);
            const QString path = QString::fromUtf8(socket->read(size));
            socket->write(QByteArray(1, kTaken));
            socket->flush();
            socket->disconnectFromServer();
            emit pathReceived(path);
        });
    }
}

} // namespace platform
