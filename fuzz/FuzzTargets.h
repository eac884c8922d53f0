// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bodies of the fuzz targets. Each takes one input as the bytes of the
// file it stands for, writes it where the program looks for that file and
// runs the program's reader over it. The libFuzzer drivers (FuzzMain.cpp) and
// the regression test both call them, so a found input replays exactly.
#include <QByteArray>
#include <QList>
#include <QString>

namespace engine {
class Catalogue;
}

namespace velomar_fuzz {

using Body = void (*)(const QByteArray& input);

struct Target
{
    const char* name;   // also the folder name under corpus/ and regressions/
    Body body;
};

const QList<Target>& targets();
const Target* findTarget(const QString& name);

// A folder of this process, made on first use and reused for every input;
// removed when the process ends normally.
QString workFolder();
// Writes `bytes` to workFolder()/relative, making the folders on the way, and
// returns the file's path.
QString writeWorkFile(const QString& relative, const QByteArray& bytes);
// Stops the process with a message when an expectation about the program's
// answer fails; the fuzzer reports it like a crash.
void expect(bool ok, const char* what);
// Points the program's own folder at workFolder()/name/, and the user's
// data folder at name/home/Velomar/ within it; returns the former.
QString useAppFolder(const QString& name);

void tableFile(const QByteArray& input);
void brandingSettings(const QByteArray& input);
void brandingLogo(const QByteArray& input);
void tableFolder(const QByteArray& input);
void sceneQueries(const QByteArray& input);
void sceneImport(const QByteArray& input);
void bitrateXml(const QByteArray& input);
void frameXml(const QByteArray& input);
void setupXml(const QByteArray& input);
void dvrConversion(const QByteArray& input);
void cameraList(const QByteArray& input);
void planFile(const QByteArray& input);
void planCameraList(const QByteArray& input);

// The small data folder the camera-list targets read lists against.
const engine::Catalogue& cameraListCatalogue();
void equipment(const QByteArray& input);
void priceList(const QByteArray& input);

} // namespace velomar_fuzz
