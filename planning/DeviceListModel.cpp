// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceListModel.h"

#include "document/PlanDocument.h"
#include "planning/RecordingText.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace {
const QString kRowsMime = QStringLiteral("application/x-velomar-group-rows");
}

DeviceListModel::DeviceListModel(PlanDocument* document, QObject* parent)
    : QAbstractListModel(parent)
    , m_document(document)
{
    Q_ASSERT(document);
    connect(document, &PlanDocument::groupsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(document, &PlanDocument::groupsInserted, this, [this](int, int) { endInsertRows(); });
    connect(document, &PlanDocument::groupsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(document, &PlanDocument::groupsRemoved, this, [this](int, int) { endRemoveRows(); });
    // The document's `to` is where the row ends up; the model's destination
    // is the row it goes in front of, counted before the move.
    connect(document, &PlanDocument::groupAboutToBeMoved, this, [this](int from, int to) {
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    });
    connect(document, &PlanDocument::groupMoved, this, [this](int, int) { endMoveRows(); });
    connect(document, &PlanDocument::groupsChanged, this,
            [this](int first, int last) { emit dataChanged(index(first), index(last)); });
    connect(document, &PlanDocument::aboutToBeReset, this, [this]() { beginResetModel(); });
    connect(document, &PlanDocument::reset, this, [this]() { endResetModel(); });
}

const engine::PlanGroup& DeviceListModel::group(int row) const
{
    return m_document->group(row);
}

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_document ? 0 : m_document->groupCount();
}

void DeviceListModel::retranslate()
{
    if (rowCount() == 0)
        return;
    emit dataChanged(index(0), index(rowCount() - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const engine::PlanGroup& g = group(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The name alone: the number is the row's place, which moves under
        // a row when others come or go, and a row's data must not change
        // without a signal saying so.
        return g.name;
    case Qt::AccessibleTextRole:
        return accessibleText(g);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(g, index.row());
    case GroupNumberRole:
        return index.row() + 1;
    case RecordingLineRole:
        return !g.recording.isDefault() || g.recorderPin > 0;
    default:
        return QVariant();
    }
}

QString DeviceListModel::accessibleText(const engine::PlanGroup& g)
{
    // What the card shows, as one line a screen reader reads out:
    // "Entrance, 4 channels, H.265 4MP 25 fps, 3072 kbps".
    QString picture = g.encoding + QLatin1Char(' ') + g.resolution;
    if (!g.frameRate.isEmpty())
        picture += QLatin1Char(' ') + tr("%1 fps").arg(g.frameRate);
    QStringList parts{g.name, tr("%n channel(s)", nullptr, g.count), picture};
    if (!g.scene.isEmpty())
        parts << tr("scene %1").arg(g.scene);
    parts << tr("%1 kbps").arg(QString::number(g.bitrateKbps, 'g', 6));
    return parts.join(QStringLiteral(", "));
}

QString DeviceListModel::accessibleDescription(const engine::PlanGroup& g, int row)
{
    // The rest of the card: its number and type, and how it records when
    // that is its own.
    QStringList parts{tr("group %1").arg(row + 1), g.type};
    parts << RecordingText::parts(g.recording);
    if (g.recorderPin > 0)
        parts << tr("recorder %1").arg(g.recorderPin);
    return parts.join(QStringLiteral(", "));
}

Qt::ItemFlags DeviceListModel::flags(const QModelIndex& index) const
{
    // Rows take no drop of their own: a drop goes between two cards.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions DeviceListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions DeviceListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList DeviceListModel::mimeTypes() const
{
    return {kRowsMime};
}

QMimeData* DeviceListModel::mimeData(const QModelIndexList& indexes) const
{
    QVector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this)
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return nullptr;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Which list in which process the rows belong to: a drop elsewhere, or
    // a drag from another Velomar, must not move rows of this plan.
    out << QCoreApplication::applicationPid() << quintptr(this) << rows;
    auto* data = new QMimeData;
    data->setData(kRowsMime, bytes);
    return data;
}

QVector<int> DeviceListModel::draggedRows(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kRowsMime))
        return {};
    QDataStream in(data->data(kRowsMime));
    qint64 pid = 0;
    quintptr model = 0;
    QVector<int> rows;
    // The rows are read only from a drag of this very list: a drop from
    // elsewhere may carry anything under this name.
    in >> pid >> model;
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() || model != quintptr(this))
        return {};
    in >> rows;
    if (in.status() != QDataStream::Ok)
        return {};
    for (const int row : rows) {
        if (row < 0 || row >= rowCount())
            return {};
    }
    return rows;
}

bool DeviceListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex&) const
{
    return action == Qt::MoveAction && !draggedRows(data).isEmpty();
}

bool DeviceListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent)
{
    if (!m_document || action != Qt::MoveAction)
        return false;
    const QVector<int> rows = draggedRows(data);
    if (rows.isEmpty())
        return false;
    // Dropped on a card rather than between two: in front of it.
    int destination = row;
    if (destination < 0)
        destination = parent.isValid() ? parent.row() : rowCount();
    m_document->moveGroupsTo(rows, destination);
    // The rows were moved, not copied: nothing is left for the view to
    // remove (removeRows is not offered, so the view's clean-up after a
    // move does nothing either).
    return true;
}
