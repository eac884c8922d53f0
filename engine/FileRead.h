// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Reading the files a user names: one bounded read for every reader, and the
// one check that text is UTF-8.
namespace engine {

enum class FileReadFault {
    None,
    Missing,      // no file of that name
    Folder,       // the name is a folder's
    NotRegular,   // a pipe, a device: it could keep the reader waiting for ever
    CannotOpen,   // the system refused to open it; `reason` says why
    CannotRead,   // the system failed while reading; `reason` says why
};

struct FileRead
{
    QByteArray bytes;
    FileReadFault fault = FileReadFault::None;
    QString reason;   // the system's, for CannotOpen and CannotRead

    bool ok() const { return fault == FileReadFault::None; }
};

// What kept a file from being read, in the one wording every reader gives
// after the file's name: "no such file", "is a folder, not a file", "is not a
// regular file", "could not be opened: REASON", "could not be read: REASON".
// Empty when it was read.
QString fileReadProblem(const FileRead& file);

// The bytes of a regular file, at most `maxBytes` + 1 of them: one byte past
// the limit is enough for the reader to refuse the file, whatever it holds.
// Read in pieces rather than asking for the largest size allowed, which would
// set aside the whole limit for every small file.
FileRead readFileAtMost(const QString& path, qint64 maxBytes);

// The same bounded read from an open device (a pipe, the standard input):
// at most `maxBytes` + 1 bytes into `bytes`. False, with the system's reason,
// when reading fails.
bool readAtMost(QIODevice& device, qint64 maxBytes, QByteArray& bytes, QString* reason = nullptr);

// The offset of the first byte that is not part of well-formed UTF-8
// (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF), or -1.
qsizetype firstInvalidUtf8(const QByteArray& bytes);

// The number of lines `bytes` ends, whichever line ends they use (LF, CR LF
// or a lone CR).
int lineEnds(const QByteArray& bytes);

} // namespace engine
