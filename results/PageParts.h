// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

// Small pieces the Storage System tab's pages build themselves from.
namespace pageparts {

inline QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A large number with its caption below, as the bandwidth tab shows counts;
// `side` is the room left and right of them.
inline QWidget* makeTile(QWidget* parent, const char* name, QLabel** value, const char* valueName, QLabel** caption,
                         const char* captionName, int side)
{
    auto* tile = new QWidget(parent);
    tile->setObjectName(QLatin1String(name));
    tile->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(side, 8, side, 8);
    layout->setSpacing(2);
    *value = makeLabel(tile, valueName);
    (*value)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*value);
    *caption = makeLabel(tile, captionName);
    (*caption)->setAlignment(Qt::AlignCenter);
    (*caption)->setWordWrap(true);
    layout->addWidget(*caption);
    return tile;
}

// 92.4, 96, 1000: one decimal where there is one.
inline QString figure(double value)
{
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

// How full a bar is; nothing of a limit of none.
inline double share(double used, double limit)
{
    return limit > 0.0 ? used / limit : 0.0;
}

} // namespace pageparts
