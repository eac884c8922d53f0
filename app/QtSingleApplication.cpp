#include "app/QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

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
    delete m_pServer;
    m_pServer = nullptr;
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
        m_pServer = new QLocalServer;
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        // Nothing is exchanged: a later start only needs to see that the
        // server exists, so a probe is accepted and dropped.
        connect(m_pServer, &QLocalServer::newConnection, m_pServer, [server = m_pServer]() {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                socket->abort();
                socket->deleteLater();
            }
        });
    }
    if (m_pServer->isListening())
        return;
    // Only the first instance gets here, so a socket file still present was
    // left by a crashed one and would block listen().
    QLocalServer::removeServer(m_strServerName);
    m_pServer->listen(m_strServerName);
}

} // namespace SharedTools
