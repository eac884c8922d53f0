// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "results/SwitchList.h"
#include "results/PageParts.h"

#include <QPainter>

namespace {

using pageparts::figure;
using pageparts::share;

// Pieces of one row, placed the same way by sizeHint and paint: the title,
// a line for each of ports, watts and uplink, and the groups.
struct RowGeometry
{
    // Margin in pixels kept inside the row on every side, above the title and below the groups
    // line.
    int pad = 7;
    // Height of one text line; the constructor sets it from the font.
    int line = 0;
    int bar = 6;
    int mark = 3; // the stripe of a row whose uplink is over

    // A line is the font's height plus 2 pixels, so a font 14 pixels high gives lines of 16.
    explicit RowGeometry(const QFontMetrics& fm) : line(fm.height() + 2) {}
    int height() const { return pad + line * 5 + pad; }
};

} // namespace

void SwitchListModel::setPlacement(const engine::PowerPlacement& placement, const QStringList& groupNames)
{
    // The whole list is replaced, so it is a reset rather than row inserts, and views drop their
    // cached rows and sizes.
    beginResetModel();
    // The recorders' own ports come before the switches, so rows list them first.
    m_rows = placement.recorderPorts + placement.switches;
    m_groupNames = groupNames;
    endResetModel();
}

int SwitchListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SwitchListModel::data(const QModelIndex& index, int role) const
{
    // An index past the end, such as one held from before a reset, gets an empty QVariant.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const engine::SwitchFigures& s = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // The spoken and display text is built from the other roles, so it says what paint draws,
        // in the same order.
        QString text = data(index, TitleRole).toString() + QStringLiteral(", ") + s.model;
        text += QStringLiteral(", ") + tr("Ports") + QLatin1Char(' ') + data(index, PortsTextRole).toString();
        text += QStringLiteral(", ") + tr("PoE") + QLatin1Char(' ') + data(index, PowerTextRole).toString();
        // Only switches (recorder 0) report an uplink; a recorder's row has empty uplink text.
        if (s.recorder == 0)
            text += QStringLiteral(", ") + tr("Uplink") + QLatin1Char(' ') + data(index, UplinkTextRole).toString();
        if (s.uplinkOver())
            text += QStringLiteral(": ") + tr("the uplink is exceeded");
        return text;
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        // The groups on it, and why it is over; the tooltip first names the
        // model whole, which a narrow row shortens.
        QString tip = tr("Groups: %1").arg(data(index, GroupsRole).toString());
        // Only the tooltip adds the model's full name; the accessible description leaves it out
        // because the display text already carries it.
        if (role == Qt::ToolTipRole)
            tip.prepend((s.recorder > 0 ? tr("PoE ports of %1").arg(s.model) : s.model) + QLatin1Char('\n'));
        // The budget line appears only when headroom cuts the budget, for example 120 W full
        // against 96 W usable.
        if (s.poeBudgetFullW > s.poeBudgetW)
            tip += QLatin1Char('\n') + tr("PoE budget %1 W, of which %2 W is usable after the headroom")
                                           .arg(figure(s.poeBudgetFullW), figure(s.poeBudgetW));
        if (s.uplinkOver())
            tip += QLatin1Char('\n')
                + tr("Its cameras send %1 Mbps, more than its uplink carries (%2 Mbps).")
                      .arg(figure(s.uplinkMbps), figure(s.uplinkLimitMbps));
        return tip;
    }
    case TitleRole:
        // A positive recorder number marks a recorder's own ports and is its number; otherwise the
        // switch number is used.
        return s.recorder > 0 ? tr("Recorder %1").arg(s.recorder) : tr("Switch %1").arg(s.number);
    case ModelRole:
        return s.model;
    case RecorderRole:
        return s.recorder;
    case PortsTextRole:
        // Used over total ports, for example 6 of 8 gives "6/8".
        return QStringLiteral("%1/%2").arg(s.portsUsed).arg(s.ports);
    case PowerTextRole:
        return tr("%1/%2 W").arg(figure(s.poeW), figure(s.poeBudgetW));
    case UplinkTextRole:
        return s.recorder > 0 ? QString() : tr("%1/%2 Mbps").arg(figure(s.uplinkMbps), figure(s.uplinkLimitMbps));
    case PortsShareRole:
        return share(s.portsUsed, s.ports);
    case PowerShareRole:
        return share(s.poeW, s.poeBudgetW);
    case UplinkShareRole:
        return share(s.uplinkMbps, s.uplinkLimitMbps);
    case UplinkOverRole:
        return s.uplinkOver();
    case GroupsRole: {
        QStringList groups;
        for (const engine::SwitchShare& g : s.groups)
            groups << tr("%1 %2 (%3)").arg(g.group + 1).arg(m_groupNames.value(g.group)).arg(g.cameras);
        return groups.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------- delegate

QSize SwitchRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The height comes from the same RowGeometry that paint uses, so every row is exactly as tall
    // as what is drawn in it.
    return QSize(200, RowGeometry(option.fontMetrics).height());
}

void SwitchRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The colours are taken from the style option, with the same colour the view is built with.
    const meters::Colours colours = meters::colours(option, QColor(0xe0, 0x8a, 0x00));
    const QColor& warning = colours.alert;
    const QColor& track = colours.track;
    const QColor& muted = colours.muted;
    const QColor& text = colours.text;
    const bool uplinkOver = index.data(SwitchListModel::UplinkOverRole).toBool();
    const bool recorder = index.data(SwitchListModel::RecorderRole).toInt() > 0;

    // Saved and restored around the clip, font and pen changes, so the painter goes back to the
    // view as it came.
    painter->save();
    // The clip keeps text and bars that are too long inside this row.
    painter->setClipRect(option.rect);
    const QFontMetrics fm(option.font);
    const RowGeometry g(fm);
    // The stripe is g.mark (3) pixels wide and runs the row's full height.
    if (uplinkOver) {
        // The row is marked along its left edge.
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), g.mark, option.rect.height()), warning);
    }
    // area is the row with pad taken off all four sides; everything else is laid out inside it.
    const QRect area = option.rect.adjusted(g.pad, g.pad, -g.pad, -g.pad);
    int y = area.top();

    // Number and model.
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(text);
    const QString title = index.data(SwitchListModel::TitleRole).toString();
    painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The model starts 10 pixels after the bold title.
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title) + 10;
    painter->setFont(option.font);
    painter->setPen(muted);
    const QString model = recorder ? tr("PoE ports of %1").arg(index.data(SwitchListModel::ModelRole).toString())
                                   : index.data(SwitchListModel::ModelRole).toString();
    // If the title is wider than the row, qMax keeps the width at zero, and the model elides to
    // nothing.
    const int modelWidth = qMax(0, area.width() - titleWidth);
    painter->drawText(QRect(area.left() + titleWidth, y, modelWidth, g.line), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(model, Qt::ElideRight, modelWidth));
    y += g.line;

    // Ports, watts and uplink; a recorder's own ports have no uplink of
    // their own, and show a dash.
    const QVector<meters::Meter> lines = {
        {tr("Ports"), index.data(SwitchListModel::PortsTextRole).toString(),
         index.data(SwitchListModel::PortsShareRole).toDouble(), false},
        {tr("PoE"), index.data(SwitchListModel::PowerTextRole).toString(),
         index.data(SwitchListModel::PowerShareRole).toDouble(), false},
        {tr("Uplink"), index.data(SwitchListModel::UplinkTextRole).toString(),
         index.data(SwitchListModel::UplinkShareRole).toDouble(), uplinkOver},
    };
    // meters::paint draws the three labelled bars from y, one line each, and returns the y below
    // them, where the groups line goes.
    y = meters::paint(painter, option, area, y, g.line, g.bar, lines, colours, QStringLiteral("8888.8/8888 Mbps"));

    painter->setPen(muted);
    painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(tr("Groups: %1").arg(index.data(SwitchListModel::GroupsRole).toString()),
                                    Qt::ElideRight, area.width()));

    // A line between rows.
    painter->setPen(track);
    // A track-coloured line along the bottom edge separates this row from the next.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

// ---------------------------------------------------------------- view

SwitchListView::SwitchListView(QWidget* parent)
    : MeterListView(new SwitchRowDelegate, QColor(0xe0, 0x8a, 0x00), parent)
{
}
