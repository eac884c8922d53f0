// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Placement.h"

#include "results/MeterList.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QStyledItemDelegate>

// The recorders a plan is placed on, one row each: its number and model,
// channels, incoming bandwidth and storage against its limits with a bar
// each, the groups it holds and, for a recorder pinned groups overload, the
// reasons. Rows are painted, all of one height, so a plan of thousands of
// recorders scrolls as fast as one of three.
class RecorderListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NumberRole = Qt::UserRole + 1, // int, from 1
        ModelRole,                     // QString: the catalogue model, or "Custom"
        ChannelsTextRole,              // "13/16", "29" without a limit
        IncomingTextRole,              // "52.93/60.00 Mbps"
        StorageTextRole,               // "4.21/8.00 TB"
        ChannelsShareRole,             // double 0..: used / limit (0 without a limit)
        IncomingShareRole,
        StorageShareRole,
        ChannelsOverRole, // bool: beyond the limit
        IncomingOverRole,
        StorageOverRole,
        DisksRole,    // int
        GroupsRole,   // QString: "1 Entrance (4), 2 Car park (8)"
        ProblemsRole, // QString: the reasons, "" within every limit
        ProblemListRole, // QStringList: the reasons, one each
    };

    using QAbstractListModel::QAbstractListModel;

    // `groupNames` are the plan's group names in order.
    void setRecorders(const QVector<engine::RecorderFigures>& recorders, const QStringList& groupNames);
    const QVector<engine::RecorderFigures>& recorders() const { return m_recorders; }
    bool anyProblem() const { return m_maxProblems > 0; }
    // The most problems one recorder has: every row has room for them.
    int maxProblems() const { return m_maxProblems; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVector<engine::RecorderFigures> m_recorders;
    QStringList m_groupNames;
    int m_maxProblems = 0;
};

// Paints a row of RecorderListModel in the colours of its view.
class RecorderRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list's colours come from the skin (qproperty-barColor and so on).
class RecorderListView : public MeterListView
{
    Q_OBJECT
    Q_PROPERTY(QColor dangerColor READ alertColor WRITE setAlertColor)
public:
    explicit RecorderListView(QWidget* parent = nullptr);
};
