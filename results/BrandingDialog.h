// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "report/Branding.h"
#include "zodiz/BaseDialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The installer's own company as every report shows it: name, address and
// contact lines and a logo, kept once for the program (not in a plan).
// A logo file is checked when chosen; one that is refused leaves the logo
// as it was and says why. Save writes the settings, copying a new logo
// into the data folder; a fault keeps the dialog open and says why, and
// what was kept before stays. Run it through zodiz::DialogRunner.
class BrandingDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    // Shows the branding kept in `folder`, the user's data folder when
    // empty.
    explicit BrandingDialog(const QString& folder = QString(), QWidget* parent = nullptr);

    QLineEdit* companyEdit() const { return m_company; }
    QPlainTextEdit* addressEdit() const { return m_address; }
    QPlainTextEdit* contactEdit() const { return m_contact; }
    QLabel* logoPreview() const { return m_preview; }
    // The logo the dialog shows now: kept, newly chosen or none.
    const BrandLogo& logo() const { return m_logo; }
    // The message under the form (empty when none) and whether it tells of
    // a fault.
    QString message() const;
    bool messageIsError() const;
    // True once Save kept the branding.
    bool saved() const { return m_saved; }

public slots:
    // Asks for a PNG or SVG file and shows it, once it reads as a logo.
    void chooseLogo();
    void removeLogo();
    // Keeps what the fields hold; false (and the dialog stays) on a fault.
    bool save();

private:
    void showMessage(const QString& text, bool error);
    void showLogo();

    QString m_folder;
    QLineEdit* m_company = nullptr;
    QPlainTextEdit* m_address = nullptr;
    QPlainTextEdit* m_contact = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_choose = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_message = nullptr;
    // The logo kept in the folder, and a file chosen to replace it.
    QString m_keptLogoFile;
    QString m_newLogo;
    BrandLogo m_logo;
    bool m_saved = false;
};
