// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/ScenceSelector.h"
#include "zodiz/Restyle.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

// ---------------------------------------------------------------- scene button

ScenceSelector::ScenceQRaidoButton::ScenceQRaidoButton(QWidget* parent, int scenceType, const QString& scenceName)
    : QPushButton(parent)
    , m_iScenceType(scenceType)
{
    setText(scenceName);
    // The list column is narrow; long scene names are cut, the tip shows them whole.
    setToolTip(scenceName);
    connect(this, &QPushButton::clicked, this, &ScenceQRaidoButton::OnScenceButtonClicked);
}

void ScenceSelector::ScenceQRaidoButton::OnScenceButtonClicked()
{
    emit signalScenceButtonClick(m_iScenceType);
}

// ---------------------------------------------------------------- selector

ScenceSelector::ScenceSelector(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    setObjectName(QStringLiteral("ScenceSelector"));
    setWindowTitle(tr("ScenceSelector"));
    resize(636, 567);
}

void ScenceSelector::ensureUi()
{
    if (gridLayout_2)
        return;
    setupUi();
    m_listWidgetScences->setSpacing(5);
    const int selected = m_selectedType;
    for (const SCENCE_ITEM& item : std::as_const(m_scences))
        addScenceButton(item);
    if (selected != -1 && selected != 0)
        markSelected(selected);
    if (m_pictureGiven)
        showScencePicture();
}

ScenceSelector::~ScenceSelector() = default;

void ScenceSelector::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScenceSelector"));
    resize(636, 567);

    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    gridLayout = new QGridLayout();
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    m_labelScence = new QLabel(this);
    m_labelScence->setObjectName(QStringLiteral("m_labelScence"));
    gridLayout->addWidget(m_labelScence, 1, 0, 1, 1);

    auto* horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 1, 1, 1, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(6);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(-1, 5, 6, 5);

    m_labelScenceImage = new QLabel(this);
    m_labelScenceImage->setObjectName(QStringLiteral("m_labelScenceImage"));
    m_labelScenceImage->setMinimumSize(QSize(40, 0));
    m_labelScenceImage->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    m_labelScenceImage->setMargin(0);
    // The picture is always scaled to the label, never the label to the
    // picture: a pixmap-sized hint would let each rescale grow the form.
    m_labelScenceImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    verticalLayout->addWidget(m_labelScenceImage);

    horizontalLayout->addLayout(verticalLayout);

    m_listWidgetScences = new QListWidget(this);
    m_listWidgetScences->setObjectName(QStringLiteral("m_listWidgetScences"));
    m_listWidgetScences->setMinimumSize(QSize(90, 0));
    m_listWidgetScences->setMaximumSize(QSize(90, QWIDGETSIZE_MAX));
    m_listWidgetScences->setFocusPolicy(Qt::NoFocus);
    m_listWidgetScences->setFrameShape(QFrame::NoFrame);
    m_listWidgetScences->setFrameShadow(QFrame::Plain);
    m_listWidgetScences->setSpacing(5);
    horizontalLayout->addWidget(m_listWidgetScences);

    horizontalLayout->setStretch(0, 1);

    gridLayout->addLayout(horizontalLayout, 2, 0, 1, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 1);

    retranslateUi();
}

void ScenceSelector::retranslateUi()
{
    m_labelScenceImage->setText(
        tr("<html><head/><body><p align=\"center\"><span style=\" font-weight:600; color:#acacac;\">Get Picture Failure</span></p></body></html>"));
    m_labelScence->setText(tr("Scence:"));
}

void ScenceSelector::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && gridLayout_2) {
        m_labelScence->setText(tr("Scence:"));
        // The picture stays; only the words in its place change.
        if (m_pictureGiven)
            showScencePicture();
        else
            retranslateUi();
    }
    zodiz::BuiltOnShow::changeEvent(event);
}

void ScenceSelector::setScenceData(QVector<SCENCE_ITEM> scenceData)
{
    m_scences.clear();
    m_selectedType = -1;
    if (m_listWidgetScences) {
        m_listWidgetScences->clear();
        // Clearing the list only schedules the item widgets for deletion; the
        // old buttons must be gone now so no stale button can still be clicked.
        for (ScenceQRaidoButton* button : std::as_const(m_mapScenceButtons))
            delete button;
        m_mapScenceButtons.clear();
    }

    for (const SCENCE_ITEM& item : std::as_const(scenceData))
        addScenceItem(item);
}

void ScenceSelector::addScenceItem(SCENCE_ITEM scenceItem)
{
    for (const SCENCE_ITEM& known : std::as_const(m_scences)) {
        if (known.iScenceType == scenceItem.iScenceType)
            return;
    }
    m_scences.append(scenceItem);
    // The first scene type is the one selected to begin with.
    if (scenceItem.iScenceType == 0)
        m_selectedType = 0;
    if (m_listWidgetScences)
        addScenceButton(scenceItem);
}

void ScenceSelector::addScenceButton(const SCENCE_ITEM& scenceItem)
{
    auto* row = new QListWidgetItem(QString(), m_listWidgetScences);
    auto* button = new ScenceQRaidoButton(nullptr, scenceItem.iScenceType, scenceItem.strScenceName);
    row->setSizeHint(QSize(70, 27));
    m_listWidgetScences->setItemWidget(row, button);

    if (scenceItem.iScenceType == 0) {
        button->setCheckable(true);
        button->setChecked(true);
        // Installing it as the row's widget has already polished it as an
        // unselected button.
        repolish(button);
    }

    m_mapScenceButtons.insert(scenceItem.iScenceType, button);
    connect(button, &ScenceQRaidoButton::signalScenceButtonClick, this, &ScenceSelector::OnScenceSelected);
}

void ScenceSelector::OnScenceSelected(int sceneType)
{
    // Always announced, so the editor refreshes picture and bitrate even when
    // the user clicks the scene that is already selected.
    emit signalScenceChanged(sceneType);

    if (!m_listWidgetScences) {
        for (const SCENCE_ITEM& known : std::as_const(m_scences)) {
            if (known.iScenceType == sceneType)
                m_selectedType = sceneType;
        }
        return;
    }
    markSelected(sceneType);
}

void ScenceSelector::markSelected(int sceneType)
{
    ScenceQRaidoButton* selected = m_mapScenceButtons.value(sceneType, nullptr);
    if (!selected)
        return;
    // A click on a checkable button has already toggled it off; treat that as
    // "not yet selected" so it ends up checked again below.
    if (selected->isCheckable() && selected->isChecked())
        return;

    selected->setCheckable(true);
    selected->setChecked(true);
    repolish(selected);

    for (auto it = m_mapScenceButtons.constBegin(); it != m_mapScenceButtons.constEnd(); ++it) {
        ScenceQRaidoButton* button = it.value();
        if (button == selected)
            continue;
        button->setChecked(false);
        button->setCheckable(false);
        repolish(button);
    }
}

void ScenceSelector::repolish(QWidget* widget)
{
    // The skin reads `checkable` through an attribute selector, which Qt only
    // re-evaluates when the widget is polished again.
    zodiz::repolish(widget, style());
}

void ScenceSelector::setScencePicture(QString path)
{
    m_strPicturePath = path;
    m_pictureGiven = true;
    if (m_labelScenceImage)
        showScencePicture();
}

void ScenceSelector::showScencePicture()
{
    const QString& path = m_strPicturePath;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_labelScenceImage->clear();
        m_labelScenceImage->setStyleSheet(QString());

        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull())
            return;   // an unreadable file leaves the area empty
        const QSize target = m_labelScenceImage->size();
        if (target.isEmpty())
            return;   // not laid out yet; the first resize shows it
        m_labelScenceImage->setPixmap(
            QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        return;
    }

    m_labelScenceImage->clear();
    m_labelScenceImage->setStyleSheet(
        QStringLiteral("QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}"));
    m_labelScenceImage->setText(
        QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-weight:600; color:#cccccc;\">%1</span></p></body></html>")
            .arg(tr("Get Picture Failure")));
}

ScenceSelector::ScenceQRaidoButton* ScenceSelector::scenceButton(int scenceType) const
{
    return m_mapScenceButtons.value(scenceType, nullptr);
}

int ScenceSelector::selectedScenceType() const
{
    if (!m_listWidgetScences)
        return m_selectedType;
    for (auto it = m_mapScenceButtons.constBegin(); it != m_mapScenceButtons.constEnd(); ++it) {
        if (it.value()->isCheckable() && it.value()->isChecked())
            return it.key();
    }
    return -1;
}

void ScenceSelector::resizeEvent(QResizeEvent* event)
{
    // Rescale from the file rather than the shown pixmap, so growing the
    // form never shows an upscaled copy of a smaller picture.
    if (m_labelScenceImage)
        showScencePicture();
    QWidget::resizeEvent(event);
}
