#include "shell/running_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace zlatkor {

namespace {
constexpr int ReachWithinMs = 2000;
const QByteArray FrontRequest = "front\n";
} // namespace

RunningCopy::RunningCopy(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_lock(folder) {}

RunningCopy::~RunningCopy() = default;

QString RunningCopy::alreadyRunningMessage() {
    return QStringLiteral("Zlatkor už je spuštěn.");
}

QString RunningCopy::converterRunningMessage() {
    return QStringLiteral("Do složky programu právě převádí data program Převod dat. "
                          "Zlatkor spusťte, až převod skončí.");
}

QString RunningCopy::serverName(const QString& folder) {
    const QFileInfo info(folder);
    const QString path =
        info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("zlatkor-") + QString::fromLatin1(hash.toHex().left(24));
}

bool RunningCopy::claim() {
    if (m_lock.tryLock(zlatkorHolderName())) {
        listen();
        return true;
    }
    return !m_lock.error().isEmpty();
}

QString RunningCopy::refusal() const {
    if (m_lock.isLocked() || !m_lock.error().isEmpty())
        return {};
    return m_lock.holder() == converterHolderName() ? converterRunningMessage()
                                                    : alreadyRunningMessage();
}

// A socket left by a copy that was killed is ours to replace: the lock proves no copy runs.
void RunningCopy::listen() {
    const QString name = serverName(m_folder);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        QLocalServer::removeServer(name);
        m_server->listen(name);
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(FrontRequest.trimmed()))
                    emit frontRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

bool RunningCopy::bringFirstToFront() {
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(ReachWithinMs))
        return false;
    socket.write(FrontRequest);
    const bool sent = socket.waitForBytesWritten(ReachWithinMs);
    socket.waitForDisconnected(ReachWithinMs);
    return sent;
}

} // namespace zlatkor
