// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FileRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace engine {

// Reads a file into memory up to a byte limit and reports why it could not be read, so that
// fileReadProblem() can turn the fault into a translated message. readFileAtMost() first checks
// the path with QFileInfo, which separates a folder, a non-regular file and a missing file before
// any open is tried. It then passes the open file to readAtMost(), which keeps at most one byte
// more than the limit. The other helpers check the bytes after reading: firstInvalidUtf8() finds
// the first malformed UTF-8 sequence and lineEnds() counts line ends.
FileRead readFileAtMost(const QString& path, qint64 maxBytes)
{
    FileRead result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.fault = FileReadFault::Folder;
        return result;
    }
    if (info.exists() && !info.isFile()) {
        result.fault = FileReadFault::NotRegular;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The earlier QFileInfo check decides the fault: a path that exists but cannot be opened
        // is CannotOpen, any other open failure is Missing.
        result.fault = info.exists() ? FileReadFault::CannotOpen : FileReadFault::Missing;
        result.reason = file.errorString();
        return result;
    }
    // Space is reserved only for a file within the limit; a larger file would never keep more than
    // maxBytes + 1 bytes.
    if (info.size() <= maxBytes)
        result.bytes.reserve(qsizetype(info.size()));
    if (!readAtMost(file, maxBytes, result.bytes, &result.reason))
        result.fault = FileReadFault::CannotRead;
    return result;
}

QString fileReadProblem(const FileRead& file)
{
    switch (file.fault) {
    case FileReadFault::None:
        // No fault falls through to the empty string at the end.
        break;
    case FileReadFault::Missing:
        return QCoreApplication::translate("engine::FileRead", "no such file");
    case FileReadFault::Folder:
        return QCoreApplication::translate("engine::FileRead", "is a folder, not a file");
    case FileReadFault::NotRegular:
        return QCoreApplication::translate("engine::FileRead", "is not a regular file");
    case FileReadFault::CannotOpen:
        return QCoreApplication::translate("engine::FileRead", "could not be opened: %1").arg(file.reason);
    case FileReadFault::CannotRead:
        return QCoreApplication::translate("engine::FileRead", "could not be read: %1").arg(file.reason);
    }
    return QString();
}

bool readAtMost(QIODevice& device, qint64 maxBytes, QByteArray& bytes, QString* reason)
{
    // The size test in the loop counts only the bytes of this read.
    bytes.truncate(0);
    char buffer[64 * 1024];
    // A file that grew past the limit since it was looked at is still seen,
    // by one byte too many.
    while (bytes.size() <= maxBytes) {
        // Each read is capped so the total stops at maxBytes + 1. With maxBytes 100000, the reads
        // ask for 65536 and then 34465 bytes, and the loop ends at 100001.
        const qint64 wanted = qMin<qint64>(qint64(sizeof buffer), maxBytes + 1 - bytes.size());
        const qint64 n = device.read(buffer, wanted);
        if (n < 0) {
            // After a read error no partial data is kept.
            bytes.clear();
            if (reason)
                *reason = device.errorString();
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    return true;
}

qsizetype firstInvalidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Narrower second-byte ranges follow UTF-8: after E0 and F0 they reject overlong forms,
        // after ED surrogates, and after F4 anything above U+10FFFF.
        uchar low = 0x80, high = 0xBF;   // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            // C0, C1, F5 to FF and stray continuation bytes never start a sequence.
            return i;
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= n)
                return i;
            const uchar next = p[i + k];
            // The sequence's first byte is where an editor shows the fault.
            if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

int lineEnds(const QByteArray& bytes)
{
    int count = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // CRLF counts once, at its LF, and a lone CR or LF counts once each, so "a\r\nb\rc\n"
        // gives 3.
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')))
            ++count;
    }
    return count;
}

} // namespace engine
