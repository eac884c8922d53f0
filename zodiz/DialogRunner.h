// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace zodiz {

// The one way the program runs a modal dialog or asks for a file name. A
// test installs a handler and answers instead of a person; without one the
// real dialog runs.
class DialogRunner
{
public:
    using ExecHandler = std::function<int(QDialog*)>;
    enum class FileMode { Save, Open };
    using FileHandler = std::function<QString(FileMode mode, const QString& caption,
                                              const QString& directory, const QString& filter)>;

    // Runs `dialog` modally and returns its result code. With a handler set
    // the handler decides the code; the dialog's result is set to it.
    static int exec(QDialog* dialog);

    static QString getSaveFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);
    static QString getOpenFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);

    static void setExecHandler(ExecHandler handler);
    static void setFileHandler(FileHandler handler);
    static void clearHandlers();
};

} // namespace zodiz
