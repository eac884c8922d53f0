// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/Label.h"

#include <QColor>

class QColorDialog;

namespace zodiz {

// A colour chip: a click opens a colour dialog preset to the chip's colour,
// and an accepted choice becomes the chip's colour.
class ColorLabel : public Label
{
    Q_OBJECT
public:
    explicit ColorLabel(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    // The dialog of the last click (nullptr before the first one).
    QColorDialog* colorDialog() const;

    // Style sheet of a chip of `color`: the colour framed by its complement.
    static QString styleSheetFor(const QColor& color);

public slots:
    void OnLabelClicked();

private:
    QColor m_color;
    QColorDialog* m_pColorDialog = nullptr;
};

} // namespace zodiz
