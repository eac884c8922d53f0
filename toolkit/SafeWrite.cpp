// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/SafeWrite.h"

#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <cerrno>

namespace KestraGUIToolkit {

namespace {

// Below 0: no fault. Reports are written on a worker thread.
std::atomic<qint64> g_faultLimit{-1};

// QSaveFile says "Unknown error" when it cannot make or name its temporary
// file (for one, a name that fits the file system only without the
// temporary suffix). A file of the same name length, made and removed
// again, gets the system's reason.
QString whyNoFileBeside(const QString& path)
{
    QFile probe(path + QStringLiteral(".XXXXXX"));
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.remove();
        return QSaveFile().errorString();
    }
    return probe.errorString();
}

} // namespace

bool WriteAll(QIODevice* device, const QByteArray& bytes, QString* reason)
{
    // A short write has no reason yet; the next one fails with it.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = device->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            if (reason)
                *reason = device->errorString();
            return false;
        }
        done += n;
    }
    return true;
}

bool WriteAndCommit(QSaveFile& file, const QByteArray& bytes, QString* reason)
{
    const qint64 limit = g_faultLimit.load();
    bool written;
    if (limit >= 0) {
        FailingDevice faulty(&file, limit);
        faulty.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        written = WriteAll(&faulty, bytes, reason);
    } else {
        written = WriteAll(&file, bytes, reason);
    }
    if (!written) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString() == QSaveFile().errorString() ? whyNoFileBeside(file.fileName())
                                                                      : file.errorString();
        return false;
    }
    return true;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (reason)
            *reason = file.errorString() == QSaveFile().errorString() ? whyNoFileBeside(path) : file.errorString();
        return false;
    }
    return WriteAndCommit(file, bytes, reason);
}

bool CopyFileAtomically(const QString& source, const QString& destination, QString* reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (reason)
            *reason = in.errorString();
        return false;
    }
    return SaveFileAtomically(destination, bytes, reason);
}

FailingDevice::FailingDevice(QIODevice* target, qint64 limit)
    : m_target(target)
    , m_left(limit)
{
}

qint64 FailingDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FailingDevice::writeData(const char* data, qint64 size)
{
    if (m_left <= 0) {
        setErrorString(qt_error_string(ENOSPC));
        return -1;
    }
    const qint64 n = m_target->write(data, qMin(size, m_left));
    if (n < 0) {
        setErrorString(m_target->errorString());
        return -1;
    }
    m_left -= n;
    return n;
}

WriteFaultForTests::WriteFaultForTests(qint64 limit)
{
    g_faultLimit.store(limit);
}

WriteFaultForTests::~WriteFaultForTests()
{
    g_faultLimit.store(-1);
}

} // namespace KestraGUIToolkit
