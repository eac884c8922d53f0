// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/RecorderList.h"
#include "results/PageParts.h"

#include <QPainter>

namespace {

using pageparts::share;

// QString::number always writes '.' and two decimals, whatever the interface language, so the
// texts read "52.93/60.00".
QString decimals(double value)
{
    return QString::number(value, 'f', 2);
}

// Pieces of one row, placed the same way by sizeHint and paint: the title,
// a line for each of channels, incoming and storage, the groups, and the
// problems when some recorder of the list has one.
struct RowGeometry
{
    int pad = 7;
    int line = 0;
    int bar = 6;

    // Each text line is the font height plus 2. A row holds five fixed lines (title, channels,
    // incoming, storage, groups) plus the problem lines. With a 14 px font and one problem, the
    // height is 7 + 16 × 6 + 7 = 110.
    explicit RowGeometry(const QFontMetrics& fm) : line(fm.height() + 2) {}
    int height(int problemLines) const { return pad + line * (5 + problemLines) + pad; }
};

} // namespace

void RecorderListModel::setRecorders(const QVector<engine::RecorderFigures>& recorders, const QStringList& groupNames)
{
    // The reset tells attached views to drop every old row and size before the vectors are
    // swapped.
    beginResetModel();
    m_recorders = recorders;
    m_groupNames = groupNames;
    // The maximum is recomputed from scratch on each set. sizeHint gives every row room for this
    // many problems, so all rows share one height.
    m_maxProblems = 0;
    for (const engine::RecorderFigures& r : m_recorders)
        m_maxProblems = qMax(m_maxProblems, int(r.problems.size()));
    endResetModel();
}

int RecorderListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_recorders.size());
}

QVariant RecorderListModel::data(const QModelIndex& index, int role) const
{
    // A stale or out-of-range index yields an empty QVariant rather than reading past the vector.
    if (!index.isValid() || index.row() >= m_recorders.size())
        return {};
    const engine::RecorderFigures& r = m_recorders.at(index.row());
    auto over = [&r](engine::RecorderProblem p) { return r.problems.contains(p); };
    auto problemList = [&r] {
        QStringList texts;
        for (const engine::RecorderProblem p : r.problems)
            texts << engine::recorderProblemText(p, r);
        return texts;
    };
    // The reasons are only built when a role asks for them, and they are joined with "; ".
    auto problems = [&problemList] { return problemList().join(QStringLiteral("; ")); };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QString text = tr("Recorder %1").arg(r.number);
        // The other roles' texts are reused through data(), so the spoken text matches what
        // paint() draws.
        text += QStringLiteral(", ") + data(index, ModelRole).toString();
        text += QStringLiteral(", ") + tr("Channels") + QStringLiteral(" ") + data(index, ChannelsTextRole).toString();
        text += QStringLiteral(", ") + tr("Incoming") + QStringLiteral(" ") + data(index, IncomingTextRole).toString();
        text += QStringLiteral(", ") + tr("Storage") + QStringLiteral(" ") + data(index, StorageTextRole).toString();
        const QString why = problems();
        if (!why.isEmpty())
            text += QStringLiteral(": ") + why;
        return text;
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        // The groups on it, and why it is over; the tooltip first names the
        // model whole, which a narrow row shortens.
        QString tip = tr("Groups: %1").arg(data(index, GroupsRole).toString());
        const QString why = problems();
        if (!why.isEmpty())
            tip += QLatin1Char('\n') + why;
        // Only the tooltip gets the model name prepended; the accessible description leaves it
        // out.
        if (role == Qt::ToolTipRole)
            tip.prepend(data(index, ModelRole).toString() + QLatin1Char('\n'));
        return tip;
    }
    case NumberRole:
        return r.number;
    case ModelRole:
        return r.model == QLatin1String("custom") ? tr("Custom") : r.model;
    case ChannelsTextRole:
        // A limit of zero or less means no limit, so the result is "13/16" with a limit and "29,
        // no limit" without one.
        return r.channelLimit > 0 ? QStringLiteral("%1/%2").arg(r.channels).arg(r.channelLimit)
                                  : tr("%1, no limit").arg(r.channels);
    case IncomingTextRole:
        return tr("%1/%2 Mbps").arg(decimals(r.incomingMbps), decimals(r.incomingLimitMbps));
    case StorageTextRole:
        return tr("%1/%2 TB").arg(decimals(r.requiredTB), decimals(r.usableTB));
    case ChannelsShareRole:
        return share(r.channels, r.channelLimit);
    case IncomingShareRole:
        return share(r.incomingMbps, r.incomingLimitMbps);
    case StorageShareRole:
        return share(r.requiredTB, r.usableTB);
    case ChannelsOverRole:
        return over(engine::RecorderProblem::Channels);
    case IncomingOverRole:
        return over(engine::RecorderProblem::Incoming);
    case StorageOverRole:
        return over(engine::RecorderProblem::Storage);
    case DisksRole:
        return r.disks;
    case GroupsRole: {
        QStringList groups;
        for (const engine::RecorderShare& s : r.groups)
            groups << tr("%1 %2 (%3)").arg(s.group + 1).arg(m_groupNames.value(s.group)).arg(s.channels);
        return groups.join(QStringLiteral(", "));
    }
    case ProblemsRole:
        return problems();
    case ProblemListRole:
        return problemList();
    default:
        return {};
    }
}

// ---------------------------------------------------------------- delegate

QSize RecorderRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cast fails for a model of another class, such as a proxy. Such rows then get no room for
    // problems.
    const auto* model = qobject_cast<const RecorderListModel*>(index.model());
    const RowGeometry g(option.fontMetrics);
    return QSize(200, g.height(model ? model->maxProblems() : 0));
}

void RecorderRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const meters::Colours colours = meters::colours(option, QColor(Qt::red));
    const QColor& danger = colours.alert;
    const QColor& track = colours.track;
    const QColor& muted = colours.muted;
    const QColor& text = colours.text;

    // Painting is clipped to this row, and the painter state is restored at the end so the next
    // row starts clean.
    painter->save();
    painter->setClipRect(option.rect);
    const QFontMetrics fm(option.font);
    const RowGeometry g(fm);
    const QRect area = option.rect.adjusted(g.pad, g.pad, -g.pad, -g.pad);
    int y = area.top();

    // Number and model; the disks on the right.
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(text);
    const QString number = tr("Recorder %1").arg(index.data(RecorderListModel::NumberRole).toInt());
    painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignLeft | Qt::AlignVCenter, number);
    // The 10 px gap after the bold number is where the model name starts.
    const int numberWidth = QFontMetrics(bold).horizontalAdvance(number) + 10;
    painter->setFont(option.font);
    const QString disks = tr("Disks: %1").arg(index.data(RecorderListModel::DisksRole).toInt());
    const int disksWidth = fm.horizontalAdvance(disks);
    painter->setPen(muted);
    painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignRight | Qt::AlignVCenter, disks);
    // The model name gets what is left between the number and the disks text, less another 10 px
    // gap, and never less than 0. An area of 300 with a number of 90 + 10 and disks of 60 leaves
    // 130 px for the elided name.
    const int modelWidth = qMax(0, area.width() - numberWidth - disksWidth - 10);
    painter->drawText(QRect(area.left() + numberWidth, y, modelWidth, g.line), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(index.data(RecorderListModel::ModelRole).toString(), Qt::ElideRight, modelWidth));
    y += g.line;

    // Channels, incoming and storage.
    const QVector<meters::Meter> lines = {
        {tr("Channels"), index.data(RecorderListModel::ChannelsTextRole).toString(),
         index.data(RecorderListModel::ChannelsShareRole).toDouble(),
         index.data(RecorderListModel::ChannelsOverRole).toBool()},
        {tr("Incoming"), index.data(RecorderListModel::IncomingTextRole).toString(),
         index.data(RecorderListModel::IncomingShareRole).toDouble(),
         index.data(RecorderListModel::IncomingOverRole).toBool()},
        {tr("Storage"), index.data(RecorderListModel::StorageTextRole).toString(),
         index.data(RecorderListModel::StorageShareRole).toDouble(),
         index.data(RecorderListModel::StorageOverRole).toBool()},
    };
    // meters::paint draws the three labelled bars and returns the y where the next line starts.
    y = meters::paint(painter, option, area, y, g.line, g.bar, lines, colours, QStringLiteral("888.88/888.88 Mbps"));

    painter->setPen(muted);
    painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(tr("Groups: %1").arg(index.data(RecorderListModel::GroupsRole).toString()),
                                    Qt::ElideRight, area.width()));
    y += g.line;
    painter->setPen(danger);
    // Each reason gets one line in the danger colour. Rows with fewer reasons than maxProblems
    // leave the rest blank.
    for (const QString& problem : index.data(RecorderListModel::ProblemListRole).toStringList()) {
        painter->drawText(QRect(area.left(), y, area.width(), g.line), Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(problem, Qt::ElideRight, area.width()));
        y += g.line;
    }

    // A line between rows.
    painter->setPen(track);
    // The separator sits on the bottom edge of the full row rect, outside the padded area.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

// ---------------------------------------------------------------- view

RecorderListView::RecorderListView(QWidget* parent)
    : MeterListView(new RecorderRowDelegate, QColor(0xd6, 0x3a, 0x3a), parent)
{
}
