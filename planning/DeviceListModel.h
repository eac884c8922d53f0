// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"

#include <QAbstractListModel>
#include <QPointer>

#include "document/PlanDocument.h"


// The plan's groups as a list model: one row a group, in the plan's order.
// It keeps nothing of its own; every row is read from the document when it
// is asked for, and the document's change signals become the model's, so a
// view over it holds no more than what is on screen.
//
// Rows can be dragged onto the list again: the drop asks the document to
// move them, one step to undo. moveRows() is left out on purpose: a list
// view moves a dragged selection through it one row at a time, a step each.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The group's number as its card shows it (row + 1).
    static constexpr int GroupNumberRole = Qt::UserRole + 1;
    // True when the group records its own way: its card has one more line.
    static constexpr int RecordingLineRole = Qt::UserRole + 2;

    explicit DeviceListModel(PlanDocument* document, QObject* parent = nullptr);

    PlanDocument* document() const { return m_document; }
    const engine::PlanGroup& group(int row) const;

    // The interface language changed: every row's texts are told as
    // changed, so the views paint and read them out in the new one.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The rows a drag of this model carries; empty for anything else,
    // including a drag from another list or another program.
    QVector<int> draggedRows(const QMimeData* data) const;

    // The card as a screen reader reads it (Qt::AccessibleTextRole): the
    // name, the channels, the picture and the bitrate.
    static QString accessibleText(const engine::PlanGroup& group);
    // The card's number, type and own recording settings
    // (Qt::AccessibleDescriptionRole).
    static QString accessibleDescription(const engine::PlanGroup& group, int row);

private:
    QPointer<PlanDocument> m_document;
};
