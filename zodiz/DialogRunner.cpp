// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/DialogRunner.h"

#include <QDialog>
#include <QFileDialog>

namespace zodiz {
namespace {
DialogRunner::ExecHandler& execHandler()
{
    // Empty until setExecHandler is called; a function-local static, so it exists before any
    // dialog runs.
    static DialogRunner::ExecHandler handler;
    return handler;
}
DialogRunner::FileHandler& fileHandler()
{
    static DialogRunner::FileHandler handler;
    return handler;
}
} // namespace

int DialogRunner::exec(QDialog* dialog)
{
    // A null dialog is reported as Rejected without reaching any handler.
    if (!dialog)
        return QDialog::Rejected;
    if (execHandler()) {
        const int code = execHandler()(dialog);
        // The handler's code is also stored on the dialog, so dialog->result() matches the return
        // value. The dialog is never shown on this path.
        dialog->setResult(code);
        return code;
    }
    return dialog->exec();
}

QString DialogRunner::getSaveFileName(QWidget* parent, const QString& caption,
                                      const QString& directory, const QString& filter)
{
    // The handler gets the mode and the texts but not the parent; what it returns is passed back
    // as the chosen name.
    if (fileHandler())
        return fileHandler()(FileMode::Save, caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

QString DialogRunner::getOpenFileName(QWidget* parent, const QString& caption,
                                      const QString& directory, const QString& filter)
{
    if (fileHandler())
        return fileHandler()(FileMode::Open, caption, directory, filter);
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

void DialogRunner::setExecHandler(ExecHandler handler)
{
    execHandler() = std::move(handler);
}

void DialogRunner::setFileHandler(FileHandler handler)
{
    fileHandler() = std::move(handler);
}

void DialogRunner::clearHandlers()
{
    // Both are reset to empty, so later calls run the real dialogs again.
    execHandler() = nullptr;
    fileHandler() = nullptr;
}

} // namespace zodiz
