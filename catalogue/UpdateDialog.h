// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/BaseDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Exports a template of Scene.csv and imports a filled-in one, together with
// the pictures it names. The new scene list is read at the next start.
class UpdateDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

    // The status row as last shown: its text and the picture it shows
    // (empty when cleared).
    QString statusText() const;
    QString statusPicture() const;

    // The template's bytes as written by the export.
    static QByteArray templateBytes();

private slots:
    void onExportTemplate();
    void onImportScene();

private:
    void buildForm();
    // `reason`, the system's words for a failure, is the status line's tip.
    void showStatus(bool success, const QString& text, const QString& reason = QString());
    void clearStatus();

    QWidget* m_borderWidget = nullptr;
    QWidget* m_form = nullptr;
    QLabel* m_tipIcon = nullptr;
    QLabel* m_tipText = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnImport = nullptr;
    QLabel* m_labelTip = nullptr;
    QString m_strStatusPicture;
};
