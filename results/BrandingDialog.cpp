// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/BrandingDialog.h"

#include "zodiz/DialogRunner.h"
#include "zodiz/Widget.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewWidth = 210;
constexpr int kPreviewHeight = 70;

// Falls back to the home folder when the platform gives no pictures location or it is not an
// existing folder, so the file dialog always opens in a folder that exists.
QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}
} // namespace

// An empty `folder` becomes BrandingSettings::defaultFolder() here, before anything is read, so
// the load below and every later save use one and the same folder.
BrandingDialog::BrandingDialog(const QString& folder, QWidget* parent)
    : zodiz::BaseDialog(parent)
    , m_folder(folder.isEmpty() ? BrandingSettings::defaultFolder() : folder)
{
    setObjectName(QStringLiteral("BrandingDialog"));
    setTitle(tr("Company Branding"));

    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("BrandingForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 10, 16, 6);
    layout->setSpacing(10);

    //~ kind help
    auto* intro = new QLabel(tr("Your company as every report shows it, on the first page and in each page's "
                                "header. Kept for every plan; empty fields are left out."),
                             form);
    intro->setObjectName(QStringLiteral("brandingIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    m_company = new QLineEdit(form);
    m_company->setObjectName(QStringLiteral("brandingCompany"));
    // The limit holds for typed and pasted text alike, so a name longer than
    // BrandingSettings::kMaxLineLength can never reach save().
    m_company->setMaxLength(BrandingSettings::kMaxLineLength);
    m_company->setMinimumHeight(28);
    m_company->setAccessibleName(tr("Company name"));
    fields->addRow(tr("Company:"), m_company);
    // Each call makes one multi-line field, parented to the form and added as a labelled row; Tab
    // moves to the next field instead of typing a tab into the text.
    auto lines = [form, fields](const char* name, const QString& label, const QString& accessible,
                                const QString& placeholder) {
        auto* edit = new QPlainTextEdit(form);
        edit->setObjectName(QLatin1String(name));
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(64);
        edit->setPlaceholderText(placeholder);
        edit->setAccessibleName(accessible);
        fields->addRow(label, edit);
        return edit;
    };
    m_address = lines("brandingAddress", tr("Address:"), tr("Address lines"), tr("Street\nTown and postcode"));
    m_contact = lines("brandingContact", tr("Contact:"), tr("Contact lines"), tr("Phone\nMail or web address"));

    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(10);
    m_preview = new QLabel(form);
    m_preview->setObjectName(QStringLiteral("brandingLogoPreview"));
    // The label is 8 pixels larger than the logo's box each way (218 by 78), which leaves a margin
    // around the fitted image.
    m_preview->setFixedSize(kPreviewWidth + 8, kPreviewHeight + 8);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setAccessibleName(tr("Logo"));
    logoRow->addWidget(m_preview);
    auto* logoButtons = new QVBoxLayout;
    logoButtons->setSpacing(6);
    m_choose = new QPushButton(tr("Choose Logo…"), form);
    m_choose->setObjectName(QStringLiteral("brandingChooseLogo"));
    // Without this, Enter pressed while Choose or Remove has the focus would press that button
    // rather than the dialog's own.
    m_choose->setAutoDefault(false);
    m_choose->setMinimumHeight(28);
    //~ kind help
    m_choose->setToolTip(tr("A PNG or SVG file of at most %1 MB; a copy is kept in your data folder, so the "
                            "report does not depend on where the file is.")
                             .arg(BrandingSettings::kMaxLogoBytes / (1024 * 1024)));
    m_remove = new QPushButton(tr("Remove Logo"), form);
    m_remove->setObjectName(QStringLiteral("brandingRemoveLogo"));
    m_remove->setAutoDefault(false);
    m_remove->setMinimumHeight(28);
    logoButtons->addWidget(m_choose);
    logoButtons->addWidget(m_remove);
    logoButtons->addStretch(1);
    logoRow->addLayout(logoButtons);
    logoRow->addStretch(1);
    fields->addRow(tr("Logo:"), logoRow);
    layout->addLayout(fields);

    m_message = new QLabel(form);
    m_message->setObjectName(QStringLiteral("brandingMessage"));
    m_message->setWordWrap(true);
    // Plain text, so that a path or a reason inside an error message is never read as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until showMessage is given text that is not empty.
    m_message->hide();
    layout->addWidget(m_message);
    layout->addStretch(1);
    addContentWidget(form);

    setConfirmButtonText(tr("Save"));
    setEnableDefaultConnections(false, false, true, false, true);
    // save() calls accept() only when the settings were written, so a failed save leaves the
    // dialog open with its message.
    connect(this, &zodiz::BaseDialog::signalConfirmButtonClicked, this, &BrandingDialog::save);
    connect(m_choose, &QPushButton::clicked, this, &BrandingDialog::chooseLogo);
    connect(m_remove, &QPushButton::clicked, this, &BrandingDialog::removeLogo);
    setDialogFixedSize(560, 520);

    // The fields are filled from whatever was read even when reading failed part-way;
    // m_keptLogoFile keeps the stored logo's name so that save keeps it unless it is removed or
    // replaced.
    const BrandingSettings::ReadResult read = BrandingSettings::load(m_folder);
    m_company->setText(read.branding.company);
    m_address->setPlainText(read.branding.address.join(QLatin1Char('\n')));
    m_contact->setPlainText(read.branding.contact.join(QLatin1Char('\n')));
    m_keptLogoFile = read.branding.logoFile;
    m_logo = read.branding.logo;
    if (!read.error.isEmpty())
        showMessage(tr("Your company branding could not be read in full; saving replaces it.\n%1").arg(read.error),
                    true);
    // Called after m_logo is set, so the preview and the Remove button's enabled state match the
    // logo that was loaded.
    showLogo();
    m_company->setFocus();
}

QString BrandingDialog::message() const
{
    return m_message->text();
}

bool BrandingDialog::messageIsError() const
{
    return m_message->property("error").toBool();
}

// The "error" property is only picked up by the style after an unpolish and polish; an empty text
// hides the label, which is how chooseLogo clears an earlier error.
void BrandingDialog::showMessage(const QString& text, bool error)
{
    m_message->setText(text);
    m_message->setProperty("error", error);
    m_message->style()->unpolish(m_message);
    m_message->style()->polish(m_message);
    m_message->setVisible(!text.isEmpty());
}

void BrandingDialog::showLogo()
{
    // Remove is enabled only while there is a logo to remove.
    m_remove->setEnabled(!m_logo.isNull());
    if (m_logo.isNull()) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("No logo"));
        return;
    }
    // Drawn for the screen's pixels, so an SVG stays sharp at any scale.
    const qreal ratio = devicePixelRatioF();
    const QSizeF size = m_logo.fittedInto(QSizeF(kPreviewWidth, kPreviewHeight));
    // The image is the fitted size times the ratio, so a 210 by 70 fit on a screen with ratio 2
    // gives a 420 by 140 image; expandedTo keeps a zero-sized fit from making a null image.
    QImage image((size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // Transparent first, so whatever the logo does not paint shows the label's background.
    image.fill(Qt::transparent);
    {
        // The painter lives only inside these braces, so it has finished with the image before the
        // image becomes a pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        m_logo.paint(&painter, QRectF(QPointF(0, 0), size * ratio));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, the label lays the pixmap out at its logical size (210 by 70 in the
    // example), not at its pixel size.
    pixmap.setDevicePixelRatio(ratio);
    m_preview->setText(QString());
    m_preview->setPixmap(pixmap);
}

void BrandingDialog::chooseLogo()
{
    // An empty path means the user cancelled: nothing changes, and any message already shown
    // stays.
    const QString path = zodiz::DialogRunner::getOpenFileName(this, tr("Choose Logo"), startFolder(),
                                                              tr("Logos (*.png *.svg);;All files (*)"));
    if (path.isEmpty())
        return;
    QString why;
    const BrandLogo logo = BrandingSettings::readLogo(path, &why);
    // A refused file leaves m_logo and m_newLogo untouched, so the logo shown before (kept or
    // newly chosen) stays.
    if (logo.isNull()) {
        showMessage(tr("The logo was not changed.\n%1").arg(why), true);
        return;
    }
    // Only the path is remembered here; the file is copied into the folder by save(), and
    // m_keptLogoFile is left as it is.
    m_newLogo = path;
    m_logo = logo;
    showMessage(QString(), false);
    showLogo();
}

// Both names are cleared, so the next save is given neither a kept logo nor a new one.
void BrandingDialog::removeLogo()
{
    m_newLogo.clear();
    m_keptLogoFile.clear();
    m_logo = BrandLogo();
    showLogo();
}

bool BrandingDialog::save()
{
    Branding branding;
    branding.company = m_company->text();
    // Address and contact are split into separate lines by BrandingSettings::lines before they are
    // kept.
    branding.address = BrandingSettings::lines(m_address->toPlainText());
    branding.contact = BrandingSettings::lines(m_contact->toPlainText());
    branding.logoFile = m_keptLogoFile;
    QString why;
    // The kept logo's name travels in the branding and the newly chosen file's path separately,
    // for BrandingSettings::save to copy in.
    if (!BrandingSettings::save(branding, m_newLogo, &why, m_folder)) {
        showMessage(tr("Your company branding was not saved.\n%1").arg(why), true);
        return false;
    }
    // Set before accept(), so a caller that checks saved() once the dialog has closed sees true.
    m_saved = true;
    accept();
    return true;
}
