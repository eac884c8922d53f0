#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextCodec>

namespace KestraGUIToolkit {
namespace {
QString& overridePath()
{
    static QString path;
    return path;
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
} // namespace

QString GetTargetPath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    return withSeparator(QDir::currentPath());
}

QString GetTargetPathFile(const QString& name)
{
    return GetTargetPath() + name;
}

void SetTargetPath(const QString& path)
{
    overridePath() = path.isEmpty() ? QString() : withSeparator(QDir::fromNativeSeparators(path));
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
