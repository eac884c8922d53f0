// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Power.h"

#include "results/MeterList.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QStyledItemDelegate>

// The PoE ports a plan's cameras are placed on, one row each: the
// recorders' own ports first, then the switches. Each row gives its number
// and model, the ports, the PoE watts and (for a switch) the uplink traffic
// against their limits with a bar each, and the groups it powers. A switch
// whose cameras send more than its uplink carries is marked. Rows are
// painted, all of one height, as the recorder list's are.
class SwitchListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::UserRole + 1, // QString: "Switch 2", "Recorder 1"
        ModelRole,                    // QString: the catalogue model
        RecorderRole,                 // int: > 0 for a recorder's own ports
        PortsTextRole,                // "6/8"
        PowerTextRole,                // "92.4/96 W"
        UplinkTextRole,               // "123.4/1000 Mbps"; "" for a recorder's ports
        PortsShareRole,               // double 0..: used / limit
        PowerShareRole,
        UplinkShareRole,
        UplinkOverRole, // bool: the cameras send more than the uplink carries
        GroupsRole,     // QString: "1 Gate (6), 2 Yard (2)"
    };

    using QAbstractListModel::QAbstractListModel;

    // `groupNames` are the plan's group names in order.
    void setPlacement(const engine::PowerPlacement& placement, const QStringList& groupNames);
    const QVector<engine::SwitchFigures>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVector<engine::SwitchFigures> m_rows;
    QStringList m_groupNames;
};

// Paints a row of SwitchListModel in the colours of its view.
class SwitchRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list's colours come from the skin (qproperty-barColor and so on).
class SwitchListView : public MeterListView
{
    Q_OBJECT
    Q_PROPERTY(QColor warningColor READ alertColor WRITE setAlertColor)
public:
    explicit SwitchListView(QWidget* parent = nullptr);
};
