// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/UpdateDialog.h"

#include "engine/SceneImport.h"
#include "toolkit/Logging.h"
#include "toolkit/SafeWrite.h"
#include "zodiz/DialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
const char* const kOkPicture = ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_ok.png";
const char* const kErrorPicture = ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_error.png";
} // namespace

// The widgets must exist before anything below touches them, since the connections, clearStatus()
// and the hide() all dereference pointers that buildForm() fills in.
UpdateDialog::UpdateDialog(QWidget* parent)
    : zodiz::BaseDialog(parent)
{
    setTitle(tr("Update Data"));
    buildForm();
    // The dialog's own buttons do the work; the base's confirm/cancel row
    // would only offer buttons that do nothing.
    setBottomVisible(false);
    // Fixed at 400 by 300 pixels, so the labels and button column are laid out inside that frame
    // and cannot resize the dialog.
    setDialogFixedSize(400, 300);

    connect(m_btnExport, &QPushButton::clicked, this, &UpdateDialog::onExportTemplate);
    connect(m_btnImport, &QPushButton::clicked, this, &UpdateDialog::onImportScene);

    // Replaces the "TextLabel" and "tip text" placeholders with nothing, so the dialog opens with
    // an empty status row and statusPicture() returns an empty string.
    clearStatus();
    m_labelTip->hide();
}

UpdateDialog::~UpdateDialog() = default;

// Builds the content as a zero-margin border widget wrapping m_form, whose vertical layout holds
// the status row, a stretch, a centred column of the two buttons, the restart tip and a last
// stretch; the stretches keep the status row at the top and the tip below the buttons.
void UpdateDialog::buildForm()
{
    m_borderWidget = new QWidget;
    m_borderWidget->setObjectName(QStringLiteral("UpdateDialog_m_borderWidget"));
    auto* borderLayout = new QVBoxLayout(m_borderWidget);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->setSpacing(0);

    m_form = new QWidget(m_borderWidget);
    m_form->setObjectName(QStringLiteral("UpdateDialog"));
    borderLayout->addWidget(m_form);

    auto* layout = new QVBoxLayout(m_form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);

    auto* statusRow = new QHBoxLayout;
    statusRow->setObjectName(QStringLiteral("horizontalLayout"));
    statusRow->setSpacing(6);
    m_tipIcon = new QLabel(tr("TextLabel"), m_form);
    m_tipIcon->setObjectName(QStringLiteral("m_tipIcon"));
    m_tipIcon->setFixedSize(16, 16);
    m_tipIcon->setScaledContents(true);
    m_tipText = new QLabel(tr("tip text"), m_form);
    m_tipText->setObjectName(QStringLiteral("m_tipText"));
    m_tipText->setWordWrap(false);
    statusRow->addWidget(m_tipIcon);
    statusRow->addWidget(m_tipText);
    statusRow->addStretch(1);
    layout->addLayout(statusRow);
    layout->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayoutButtons"));
    buttons->setSpacing(20);
    m_btnExport = new QPushButton(tr("Export Data"), m_form);
    m_btnExport->setObjectName(QStringLiteral("m_btnExport"));
    m_btnImport = new QPushButton(tr("Import Templete"), m_form);
    m_btnImport->setObjectName(QStringLiteral("m_btnImport"));
    // Both buttons share one size rule: they widen with the row up to 210 pixels and keep a fixed
    // height of at least 30.
    for (QPushButton* button : {m_btnExport, m_btnImport}) {
        button->setMaximumWidth(210);
        button->setMinimumHeight(30);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    // Stretch factors 1, 2, 1 give the button column half the free width between two equal
    // margins, so the buttons stay centred until they reach their 210-pixel cap.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayoutButtons"));
    buttonRow->addStretch(1);
    buttonRow->addLayout(buttons, 2);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    m_labelTip = new QLabel(tr("Tip: Need to Restart"), m_form);
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setWordWrap(true);
    m_labelTip->setMaximumHeight(120);
    layout->addWidget(m_labelTip);
    layout->addStretch(1);

    addContentWidget(m_borderWidget);
}

QString UpdateDialog::statusText() const
{
    return m_tipText->text();
}

QString UpdateDialog::statusPicture() const
{
    return m_strStatusPicture;
}

void UpdateDialog::showStatus(bool success, const QString& text, const QString& reason)
{
    // The path is stored as well as loaded, because the label keeps only the pixmap and
    // statusPicture() must report which picture was chosen.
    m_strStatusPicture = QString::fromLatin1(success ? kOkPicture : kErrorPicture);
    m_tipIcon->setPixmap(QPixmap(m_strStatusPicture));
    m_tipText->setText(text);
    // A call with no reason sets an empty tooltip, which also removes the tip of an earlier
    // failure.
    m_tipText->setToolTip(reason);
    m_tipIcon->setVisible(true);
    m_tipText->setVisible(true);
}

// Labels stay visible but empty; the picture path is cleared too, so statusPicture() is empty
// again as the header promises.
void UpdateDialog::clearStatus()
{
    m_strStatusPicture.clear();
    m_tipIcon->clear();
    m_tipText->clear();
    m_tipText->setToolTip(QString());
}

QByteArray UpdateDialog::templateBytes()
{
    QString text;
    QTextStream stream(&text);
    // A header row, two example rows and an empty line, each passed through tr(), so the exported
    // template follows the interface language.
    stream << tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n")
           << tr("Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n")
           << tr("Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n")
           << "\n";
    // The stream buffers its writes; without flush() the string could still be missing text when
    // it is converted to UTF-8 bytes.
    stream.flush();
    return text.toUtf8();
}

void UpdateDialog::onExportTemplate()
{
    const QString path = zodiz::DialogRunner::getSaveFileName(
        this, tr("Save File"), QDir::homePath() + QStringLiteral("/Template.csv"), QStringLiteral("*.csv"));
    // An empty path means the save dialog was cancelled, which clears any earlier outcome rather
    // than reporting a failure.
    if (path.isEmpty()) {
        clearStatus();
        return;
    }

    // Replaces an existing file only once the new one is complete. The
    // status line has room for the outcome only; the reason is its tip and
    // goes to the log.
    QString why;
    if (!KestraGUIToolkit::SaveFileAtomically(path, templateBytes(), &why)) {
        qCWarning(lcData, "[UpdateDialog] could not write %s: %s", qPrintable(path), qPrintable(why));
        showStatus(false, tr("Export Failure."), why);
        return;
    }
    showStatus(true, tr("Export Success."));
}

void UpdateDialog::onImportScene()
{
    const QString source =
        zodiz::DialogRunner::getOpenFileName(this, tr("Open File"), QString(), QStringLiteral("*.csv"));
    if (source.isEmpty()) {
        clearStatus();
        return;
    }

    // Any status other than Imported counts as a failure; the error text may be empty, so it is
    // logged only when present, yet the failure is still shown.
    const engine::SceneImportResult imported = engine::importSceneList(source);
    if (imported.status != engine::SceneImportStatus::Imported) {
        if (!imported.error.isEmpty())
            qCWarning(lcData, "[UpdateDialog] %s", qPrintable(imported.error));
        showStatus(false, tr("Import Failure."), imported.error);
        return;
    }
    // The message asks for a restart because the new scene list is read only at the next start.
    showStatus(true, tr("Import Success, Restart Software to Work."));
}
