// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/PowerSection.h"

#include "engine/Limits.h"
#include "zodiz/Accessible.h"
#include "zodiz/CComboBox.h"
#include "zodiz/CLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

using KestraGUIToolkit::CComboBox;
using KestraGUIToolkit::CLineEdit;

namespace {

// The PoE class choice in the order shown: by type first, then not PoE,
// then the classes.
constexpr int kPoeChoiceCount = 2 + engine::kMaxPoeClass + 1;
// Maps a combo index to a class value: 0 is by type, 1 is not PoE, and 2 onward are classes 0, 1,
// ... (index 5 is class 3). A negative index, as for a combo with no current item, also gives by
// type.
int poeClassAt(int index)
{
    return index <= 0 ? engine::kPoeByType : index == 1 ? engine::kPoeNone : index - 2;
}
bool isPoeClass(int poeClass)
{
    return poeClass >= 0 && poeClass <= engine::kMaxPoeClass;
}
// The inverse of poeClassAt(): any value that is neither by type nor a class from 0 to
// kMaxPoeClass lands on index 1, not PoE.
int poeIndexOf(int poeClass)
{
    return poeClass == engine::kPoeByType ? 0 : isPoeClass(poeClass) ? poeClass + 2 : 1;
}

// A watt figure as the form shows it: "15.4", "4", "12.75".
QString shownWatts(double watts)
{
    // Trailing zeros dropped by hand: a regular expression compiled for each
    // of the class list's texts cost more than the rest of the form.
    QString text = QString::number(watts, 'f', 2);
    // The 'f' format always writes a point, which stops this loop before the zeros of the whole
    // part: 20 gives "20.00", then "20.", then "20".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The measured draw as typed: empty is 0; a decimal comma reads as a point.
// False for text that is no number.
bool parseWatts(const QString& text, double& watts)
{
    const QString t = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        watts = 0.0;
        return true;
    }
    bool ok = false;
    watts = t.toDouble(&ok);
    return ok;
}

} // namespace

PowerSection::PowerSection(QWidget* parent)
    : FormSection("Power", parent)
{
    retranslate();
}

double PowerSection::watts() const
{
    double watts = 0.0;
    // Text that is no number counts as 0 here; the range is checked only by problem().
    return parseWatts(m_wattsText, watts) ? watts : 0.0;
}

void PowerSection::setPoe(int poeClass, double watts)
{
    // Held as the choice would hold it.
    m_poeClass = poeClassAt(poeIndexOf(poeClass));
    if (m_comboPoeClass) {
        // m_filling keeps the field's change handlers from taking this for a user edit and
        // emitting edited().
        m_filling = true;
        m_comboPoeClass->setCurrentIndex(poeIndexOf(m_poeClass));
        m_filling = false;
    }
    // Zero or a negative draw is held as empty text, which reads back as not measured.
    setWattsText(watts > 0.0 ? shownWatts(watts) : QString());
}

void PowerSection::setWattsText(const QString& text)
{
    m_wattsText = text;
    if (m_lineEditPoeWatts) {
        m_filling = true;
        m_lineEditPoeWatts->setText(text);
        m_filling = false;
    }
    updateSummary();
}

QString PowerSection::problem() const
{
    double watts = 0.0;
    // An empty field is 0 and passes; a figure above 0 but under kMinPoeWatts, above kMaxPoeWatts,
    // or text that is no number all fail. Text given through setWattsText() skips the field's
    // validator, so the parse can fail.
    if (!parseWatts(m_wattsText, watts) || watts < 0.0 || watts > engine::kMaxPoeWatts
        || (watts > 0.0 && watts < engine::kMinPoeWatts))
        return tr("Enter a measured draw from %1 to %2 W, or leave it empty.")
            .arg(QLocale().toString(engine::kMinPoeWatts), QLocale().toString(engine::kMaxPoeWatts));
    return QString();
}

void PowerSection::setDeviceType(const QString& type)
{
    m_deviceType = type;
    showByType();
    updateSummary();
}

QWidget* PowerSection::lastTabStop() const
{
    return m_lineEditPoeWatts ? static_cast<QWidget*>(m_lineEditPoeWatts) : header();
}

QString PowerSection::summary() const
{
    // While folded, what the next group carries unless by type.
    QStringList parts;
    // Only choices that differ from the device type's default are named; with by type and no draw
    // the summary is empty and the label stays hidden.
    if (m_poeClass != engine::kPoeByType)
        parts << (m_poeClass == engine::kPoeNone ? tr("not PoE") : tr("PoE class %1").arg(m_poeClass));
    double watts = 0.0;
    if (parseWatts(m_wattsText, watts) && watts > 0.0)
        parts << tr("%1 W measured").arg(shownWatts(watts));
    // Parts are joined with a middle dot, e.g. "not PoE · 12.5 W measured".
    return parts.join(QStringLiteral(" \u00b7 "));
}

void PowerSection::buildFields(QWidget* box)
{
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout_Power"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    QVBoxLayout* classGroup = formlayout::fieldGroup("verticalLayout_PoeClass");
    m_labelPoeClass = new QLabel(box);
    m_labelPoeClass->setObjectName(QStringLiteral("m_labelPoeClass"));
    classGroup->addWidget(m_labelPoeClass);
    m_comboPoeClass = new CComboBox(box);
    m_comboPoeClass->setObjectName(QStringLiteral("m_comboPoeClass"));
    m_comboPoeClass->setMinimumHeight(30);
    m_comboPoeClass->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_comboPoeClass->setWidthFromLayout(true);
    // Each item carries its class value as data, so the handler reads the class directly; the item
    // texts are filled in by retranslate().
    for (int i = 0; i < kPoeChoiceCount; ++i)
        m_comboPoeClass->addItem(QString(), poeClassAt(i));
    classGroup->addWidget(m_comboPoeClass);
    grid->addLayout(classGroup, 0, 0);

    QVBoxLayout* wattsGroup = formlayout::fieldGroup("verticalLayout_PoeWatts");
    m_labelPoeWatts = new QLabel(box);
    m_labelPoeWatts->setObjectName(QStringLiteral("m_labelPoeWatts"));
    wattsGroup->addWidget(m_labelPoeWatts);
    auto* wattsRow = new QHBoxLayout();
    wattsRow->setObjectName(QStringLiteral("horizontalLayout_PoeWatts"));
    wattsRow->setContentsMargins(0, 0, 0, 0);
    wattsRow->setSpacing(8);
    m_lineEditPoeWatts = new CLineEdit(box);
    m_lineEditPoeWatts->setObjectName(QStringLiteral("m_lineEditPoeWatts"));
    m_lineEditPoeWatts->setMinimumHeight(30);
    m_lineEditPoeWatts->setFocusPolicy(Qt::StrongFocus);
    // Digits with a decimal point or comma; the range is the form's message.
    m_lineEditPoeWatts->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?")), m_lineEditPoeWatts));
    wattsRow->addWidget(m_lineEditPoeWatts, 1);
    m_labelPoeWattsUnit = new QLabel(box);
    m_labelPoeWattsUnit->setObjectName(QStringLiteral("m_labelPoeWattsUnit"));
    wattsRow->addWidget(m_labelPoeWattsUnit);
    wattsGroup->addLayout(wattsRow);
    grid->addLayout(wattsGroup, 0, 1);

    // What the section held while the fields were not built.
    m_comboPoeClass->setCurrentIndex(poeIndexOf(m_poeClass));
    // The held values are written before the signals are connected below, so this first fill emits
    // no edited().
    m_lineEditPoeWatts->setText(m_wattsText);
    retranslate();

    formlayout::chainTabOrder({header(), m_comboPoeClass, m_lineEditPoeWatts});

    connect(m_comboPoeClass, &QComboBox::currentIndexChanged, this, [this]() {
        if (m_filling)
            return;
        const QVariant data = m_comboPoeClass->currentData();
        // With no current item the data is invalid and the choice falls back to by type.
        m_poeClass = data.isValid() ? data.toInt() : engine::kPoeByType;
        updateSummary();
        emit edited();
    });
    connect(m_lineEditPoeWatts, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_filling)
            return;
        // The text is kept as typed and parsed only when watts(), problem() or summary() ask for
        // it.
        m_wattsText = text;
        updateSummary();
        emit edited();
    });
}

void PowerSection::retranslate()
{
    header()->setText(tr("Power (PoE)"));
    // Called from the constructor and on language change before the fields exist; then only the
    // header text applies.
    if (!m_comboPoeClass)
        return; // the fields are not built yet
    m_labelPoeClass->setText(tr("PoE class:"));
    m_comboPoeClass->setToolTip(
        //~ kind help
        tr("What each camera's port reserves on its switch. By type: class 3 for IPC cameras, not PoE for DVR "
           "channels."));
    m_labelPoeWatts->setText(tr("Measured draw:"));
    m_lineEditPoeWatts->setPlaceholderText(tr("Not measured"));
    m_lineEditPoeWatts->setToolTip(
        //~ kind help
        tr("What one camera was measured to draw, %1 to %2 W; used when budgets are counted by measured draw.")
            .arg(QLocale().toString(engine::kMinPoeWatts), QLocale().toString(engine::kMaxPoeWatts)));
    m_labelPoeWattsUnit->setText(tr("W"));
    zodiz::nameAfterCaption(m_comboPoeClass, m_labelPoeClass);
    zodiz::nameAfterCaption(m_lineEditPoeWatts, m_labelPoeWatts);
    // Item 0 is skipped: its text depends on the device type and is set by showByType() just
    // after.
    for (int i = 1; i < kPoeChoiceCount; ++i) {
        const int poeClass = poeClassAt(i);
        m_comboPoeClass->setItemText(i, choiceText(poeClass));
        m_comboPoeClass->setItemData(i, choiceTip(poeClass), Qt::ToolTipRole);
    }
    showByType();
}

void PowerSection::showByType()
{
    if (!m_comboPoeClass)
        return;
    // A negative default class from the type is shown as Not PoE and gets the not-PoE tip.
    const int byType = engine::defaultPoeClass(m_deviceType);
    const QString what = byType < 0 ? tr("Not PoE") : tr("Class %1").arg(byType);
    m_comboPoeClass->setItemText(0, tr("%1 (by type)").arg(what));
    m_comboPoeClass->setItemData(0, choiceTip(byType), Qt::ToolTipRole);
}

QString PowerSection::choiceText(int poeClass) const
{
    if (!isPoeClass(poeClass))
        return tr("Not PoE");
    // Class items show the watts the class reserves at the port, trimmed by shownWatts().
    return tr("Class %1 (%2 W)").arg(poeClass).arg(shownWatts(engine::poeClassReservedWatts(poeClass)));
}

QString PowerSection::choiceTip(int poeClass) const
{
    // Any value outside the class range, including the by-type default of not PoE, gets the
    // not-PoE tip.
    if (!isPoeClass(poeClass))
        //~ kind help
        return tr("The cameras take no PoE port: powered otherwise.");
    //~ kind help
    return tr("Reserves %1 W at the port; the camera may draw up to %2 W.")
        .arg(shownWatts(engine::poeClassReservedWatts(poeClass)),
             shownWatts(engine::poeClassAvailableWatts(poeClass)));
}
