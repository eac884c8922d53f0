// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QApplication>
#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>

class QLocalServer;

namespace SharedTools {

// A QApplication that knows whether another process started with the same
// application id (by the same user) is running.
//
// The first process takes a lock file and listens on a local server named
// after the id. The lock decides who is first; the lock file records the
// owner's process id, so the lock of a process that crashed is recognised as
// stale and taken over by the next start. The server is the second sign of
// life: it catches a first instance whose lock file went missing (temp
// cleaners) and stands in when no lock file can be written at all. A later
// start also hands the first one messages through it (sendMessage).
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True while another instance with this id runs. When the other one has
    // gone in the meantime, this instance becomes the first one and answers
    // false.
    bool isRunning();

    // Gives up being the first instance: the lock and the server go, so the
    // next process started with this id (a restart of this one) becomes the
    // first. A later isRunning() tries to take them back.
    void releaseInstance();

    QString applicationId() const;
    // Where the guard lives; derived from the id and the user.
    QString lockFilePath() const;
    QString serverName() const;

    // The part of the guard's names that identifies the id and the user.
    static QString instanceKey(const QString& id);

    // Hands `message` to the first instance, whose messageReceived() then
    // carries it. True once the first instance has confirmed receipt; false
    // when none answers within `timeoutMs` (or this is the first one).
    bool sendMessage(const QByteArray& message, int timeoutMs = 5000);

signals:
    // A later start sent `message`; emitted from the event loop, never while
    // the sender still waits for its receipt.
    void messageReceived(const QByteArray& message);

private:
    bool tryBecomeFirst();
    bool serverAnswers() const;
    void startServer();
    void receiveMessages();

    QString m_strId;
    QString m_strServerName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_pServer;
    bool m_bFirst = false;
};

} // namespace SharedTools
