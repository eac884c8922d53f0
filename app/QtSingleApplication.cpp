// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace SharedTools {
namespace {
QString currentUser()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}
} // namespace

QString QtSingleApplication::instanceKey(const QString& id)
{
    // Readable prefix for whoever looks into the temp folder, hash for
    // uniqueness (ids may hold characters a file or pipe name cannot).
    QString readable;
    for (const QChar c : id) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            readable += c;
    }
    const QByteArray hash = QCryptographicHash::hash((id + QLatin1Char('\n') + currentUser()).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    return QStringLiteral("qtsingleapp-%1-%2").arg(readable, QString::fromLatin1(hash));
}

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv),
      m_strId(id),
      m_strServerName(instanceKey(id)),
      m_lock(QDir(QDir::tempPath()).filePath(instanceKey(id) + QStringLiteral(".lock")))
{
    // A running instance may run for weeks: only a dead owner makes the lock
    // stale, never its age.
    m_lock.setStaleLockTime(0);
    m_bFirst = tryBecomeFirst();
}

QtSingleApplication::~QtSingleApplication()
{
    if (m_pServer)
        m_pServer->close();
    m_pServer.reset();
    // m_lock releases and removes the lock file if held.
}

bool QtSingleApplication::isRunning()
{
    if (!m_bFirst)
        m_bFirst = tryBecomeFirst();
    return !m_bFirst;
}

void QtSingleApplication::releaseInstance()
{
    if (m_pServer)
        m_pServer->close();
    m_lock.unlock();
    m_bFirst = false;
}

QString QtSingleApplication::applicationId() const
{
    return m_strId;
}

QString QtSingleApplication::lockFilePath() const
{
    return QDir(QDir::tempPath()).filePath(m_strServerName + QStringLiteral(".lock"));
}

QString QtSingleApplication::serverName() const
{
    return m_strServerName;
}

bool QtSingleApplication::tryBecomeFirst()
{
    // tryLock also clears a lock left by a process that no longer exists.
    if (m_lock.tryLock(0)) {
        if (serverAnswers()) {
            // Someone runs although the lock was free: its lock file was
            // removed under it. It stays the first instance.
            m_lock.unlock();
            return false;
        }
        startServer();
        return true;
    }
    if (m_lock.error() == QLockFile::LockFailedError)
        return false;

    // No lock file can be written here (temp folder not writable): the
    // server alone tells whether another instance runs.
    if (serverAnswers())
        return false;
    startServer();
    return true;
}

bool QtSingleApplication::serverAnswers() const
{
    QLocalSocket socket;
    socket.connectToServer(m_strServerName);
    const bool connected = socket.waitForConnected(500);
    socket.abort();
    return connected;
}

void QtSingleApplication::startServer()
{
    if (!m_pServer) {
        m_pServer = std::make_unique<QLocalServer>();
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        // A later start either only looks whether the server exists (it
        // connects and drops the connection) or sends one message.
        connect(m_pServer.get(), &QLocalServer::newConnection, this, &QtSingleApplication::receiveMessages);
    }
    if (m_pServer->isListening())
        return;
    // Only the first instance gets here, so a socket file still present was
    // left by a crashed one and would block listen().
    QLocalServer::removeServer(m_strServerName);
    m_pServer->listen(m_strServerName);
}

// A message travels as its length (quint32, big-endian) and its bytes; the
// first instance confirms it with one byte before it acts on it.
namespace {
constexpr char kReceipt = '\x06';
constexpr quint32 kMaxMessageBytes = 1024 * 1024;
} // namespace

void QtSingleApplication::receiveMessages()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            if (buffer->size() < 4)
                return;
            QDataStream header(*buffer);
            quint32 length = 0;
            header >> length;
            if (length > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (quint32(buffer->size()) < 4 + length)
                return;
            const QByteArray message = buffer->mid(4, int(length));
            buffer->clear();
            socket->write(&kReceipt, 1);
            socket->flush();
            socket->disconnectFromServer();
            // Acted on from the event loop: whatever the receiver does (it
            // may ask the user something) does not hold up the sender.
            QMetaObject::invokeMethod(
                this, [this, message]() { emit messageReceived(message); }, Qt::QueuedConnection);
        });
    }
}

bool QtSingleApplication::sendMessage(const QByteArray& message, int timeoutMs)
{
    if (m_bFirst || quint32(message.size()) > kMaxMessageBytes)
        return false;
    QElapsedTimer timer;
    timer.start();
    auto left = [&timer, timeoutMs]() { return int(qMax<qint64>(0, timeoutMs - timer.elapsed())); };

    QLocalSocket socket;
    socket.connectToServer(m_strServerName);
    if (!socket.waitForConnected(left()))
        return false;
    QByteArray packet;
    QDataStream out(&packet, QIODevice::WriteOnly);
    out << quint32(message.size());
    packet.append(message);
    socket.write(packet);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(left()))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (left() == 0 || !socket.waitForReadyRead(left()))
            return false;
    }
    char receipt = 0;
    return socket.read(&receipt, 1) == 1 && receipt == kReceipt;
}

} // namespace SharedTools
