// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a whole file so that it either lands complete or not at all, and
// a failure says why in the system's words ("No space left on device").
#include <QByteArray>
#include <QIODevice>
#include <QString>

class QSaveFile;

namespace KestraGUIToolkit {

// Writes all of `bytes` to `device`, going on after short writes; false,
// with the device's reason in `reason`, when a write fails.
bool WriteAll(QIODevice* device, const QByteArray& bytes, QString* reason = nullptr);

// Writes `bytes` to a QSaveFile its caller opened, and commits it; on any
// failure the write is cancelled, so the file it replaces stays as it was,
// and `reason` says why. Open the file Unbuffered: a buffered write only
// fails in commit(), which then names no reason.
bool WriteAndCommit(QSaveFile& file, const QByteArray& bytes, QString* reason = nullptr);

// Replaces `path` with `bytes` through a QSaveFile opened for it.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Replaces `destination` with a copy of the file `source`, read whole (for
// the small files the program copies), through SaveFileAtomically; `reason`
// says why when the source cannot be read or the copy not written.
bool CopyFileAtomically(const QString& source, const QString& destination, QString* reason = nullptr);

// A device that passes writes on to another until `limit` bytes went
// through, then fails every write as a full disk does.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QIODevice* target, qint64 limit);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* m_target;
    qint64 m_left;
};

// While one exists, WriteAndCommit writes through a FailingDevice with this
// limit: how tests give a writer a full disk.
class WriteFaultForTests
{
public:
    explicit WriteFaultForTests(qint64 limit);
    ~WriteFaultForTests();
    WriteFaultForTests(const WriteFaultForTests&) = delete;
    WriteFaultForTests& operator=(const WriteFaultForTests&) = delete;
};

} // namespace KestraGUIToolkit
