// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QListView>
#include <QString>
#include <QVector>

class QPainter;
class QStyleOptionViewItem;
class QStyledItemDelegate;

// A list of painted rows that show what a recorder or a switch uses of its
// limits, a bar each. Its colours come from the skin (qproperty-barColor and
// so on); the colour of a bar beyond its limit is named by each list.
class MeterListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor)
    Q_PROPERTY(QColor mutedColor READ mutedColor WRITE setMutedColor)
public:
    MeterListView(QStyledItemDelegate* delegate, const QColor& alert, QWidget* parent);

    QColor barColor() const { return m_bar; }
    void setBarColor(const QColor& c) { m_bar = c; }
    QColor trackColor() const { return m_track; }
    void setTrackColor(const QColor& c) { m_track = c; }
    QColor mutedColor() const { return m_muted; }
    void setMutedColor(const QColor& c) { m_muted = c; }
    QColor alertColor() const { return m_alert; }
    void setAlertColor(const QColor& c) { m_alert = c; }

private:
    QColor m_bar{0x2f, 0x6f, 0xd6};
    QColor m_alert;
    QColor m_track{0xe6, 0xe9, 0xee};
    QColor m_muted{0x80, 0x80, 0x80};
};

namespace meters {

// The colours a row is painted in: its view's, or the palette's where the
// row is painted elsewhere.
struct Colours
{
    QColor bar, alert, track, muted, text;
};
Colours colours(const QStyleOptionViewItem& option, const QColor& alert);

// One line of a row: caption, bar and value; beyond its limit the bar and
// the value take the alert colour. An empty value is a dash, without a bar.
struct Meter
{
    QString caption;
    QString value;
    double share = 0.0;
    bool over = false;
};

// Paints `meters` one line each from `y` in `area`, the values in a column
// wide enough for `widestValue`; gives the `y` after them.
int paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area, int y, int line, int bar,
          const QVector<Meter>& meters, const Colours& colours, const QString& widestValue);

} // namespace meters
