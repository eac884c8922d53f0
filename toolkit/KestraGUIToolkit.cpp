// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTextCodec>

// The install rules pass where data and plug-ins lie relative to the
// executable's folder; these are the GNU defaults.
#ifndef VELOMAR_DATA_FROM_BIN
#define VELOMAR_DATA_FROM_BIN "../share/velomar"
#endif
#ifndef VELOMAR_PLUGINS_FROM_BIN
#define VELOMAR_PLUGINS_FROM_BIN "../lib/velomar/plugins"
#endif

namespace KestraGUIToolkit {
namespace {
struct Location
{
    QString folder;  // ends with '/'
    DataLayout layout = DataLayout::BuildTree;
};

QMutex& locationMutex()
{
    static QMutex mutex;
    return mutex;
}
// Guarded by locationMutex().
Location& overrideLocation()
{
    static Location location;
    return location;
}
QTextCodec*& codecSlot()
{
    static QTextCodec* codec = nullptr;
    return codec;
}
QLocale& localeSlot()
{
    static QLocale locale;
    return locale;
}
QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    return withSeparator(QDir::currentPath());
}

// Setup.xml beside the executable marks the build tree before anything else,
// so a build tree that happens to sit next to a share/velomar/ stays one.
// So does the build's data.stamp: the start may have moved a Setup.xml the
// user changed out of the tree, and the next build only puts it back.
// Detected once per executable folder; the answer cannot change while the
// program runs, and every data file name goes through here.
Location detectedLocation()
{
    static Location cached;
    static QString cachedFor;
    const QString exe = executableFolder();
    if (exe != cachedFor) {
        cachedFor = exe;
        cached = Location{exe, DataLayout::BuildTree};
        const QString installed = QDir::cleanPath(exe + QStringLiteral(VELOMAR_DATA_FROM_BIN));
        const bool buildTree = QFileInfo::exists(exe + QStringLiteral("Setup.xml"))
                               || QFileInfo::exists(exe + QStringLiteral("data.stamp"));
        if (!buildTree && QFileInfo(installed).isDir())
            cached = Location{withSeparator(installed), DataLayout::Installed};
    }
    return cached;
}

Location currentLocation()
{
    QMutexLocker lock(&locationMutex());
    if (!overrideLocation().folder.isEmpty())
        return overrideLocation();
    return detectedLocation();
}
} // namespace

QString GetTargetPath()
{
    return currentLocation().folder;
}

QString GetTargetPathFile(const QString& name)
{
    return GetTargetPath() + name;
}

void SetTargetPath(const QString& path, DataLayout layout)
{
    QMutexLocker lock(&locationMutex());
    if (path.isEmpty())
        overrideLocation() = Location{};
    else
        overrideLocation() = Location{withSeparator(QDir::fromNativeSeparators(path)), layout};
}

DataLayout GetDataLayout()
{
    return currentLocation().layout;
}

QString GetPluginPath()
{
    const Location location = currentLocation();
    if (location.layout == DataLayout::BuildTree)
        return location.folder + QStringLiteral("plugins/");
    return withSeparator(QDir::cleanPath(executableFolder() + QStringLiteral(VELOMAR_PLUGINS_FROM_BIN)));
}

QString UserDataPath()
{
    // Named here rather than through the application name, so the GUI, the
    // command line and the tests all meet the same folder.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
           + QStringLiteral("Velomar/");
}

QString DataFileForReading(const QString& name)
{
    const QString own = UserDataPath() + name;
    if (QFileInfo::exists(own))
        return own;
    return GetTargetPathFile(name);
}

QString DataFileForWriting(const QString& name)
{
    return WritableDataFile(GetTargetPathFile(name));
}

QString WritableDataFile(const QString& path)
{
    const Location location = currentLocation();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString shipped = withSeparator(QDir::cleanPath(QFileInfo(location.folder).absoluteFilePath()));
    if (!absolute.startsWith(shipped))
        return path;
    const QString target = UserDataPath() + absolute.mid(shipped.size());
    // A failure here shows as the write failing, which the caller reports.
    QDir().mkpath(QFileInfo(target).absolutePath());
    return target;
}

void InitGuiTextCodec(QTextCodec* codec)
{
    codecSlot() = codec;
}

void InitGuiLocale(const QLocale& locale)
{
    localeSlot() = locale;
}

QTextCodec* GuiTextCodec()
{
    return codecSlot() ? codecSlot() : QTextCodec::codecForLocale();
}

QLocale GuiLocale()
{
    return localeSlot();
}

} // namespace KestraGUIToolkit
