#pragma once
// Stand-in for the GUI toolkit's free functions that need no widget: where
// the program lives on disk, and the codec/locale the toolkit's own widgets
// format with.
#include <QLocale>
#include <QString>

class QTextCodec;

namespace KestraGUIToolkit {

// Folder of the executable, always ending with '/'.
QString GetTargetPath();
// GetTargetPath() + name.
QString GetTargetPathFile(const QString& name);
// Redirects GetTargetPath() (tests point it at a fixture folder); an empty
// path restores the executable's folder.
void SetTargetPath(const QString& path);

void InitGuiTextCodec(QTextCodec* codec);
void InitGuiLocale(const QLocale& locale);
QTextCodec* GuiTextCodec();
QLocale GuiLocale();


} // namespace KestraGUIToolkit
