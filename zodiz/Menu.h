// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

namespace zodiz {

// A frameless, translucent popup menu that draws its own drop shadow.
class Menu : public QMenu
{
    Q_OBJECT
public:
    // Frames the menu with a plain panel and a soft shadow.
    class CCustomStyle : public QProxyStyle
    {
    public:
        CCustomStyle();
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget = nullptr) const override;
        // Keeps the items inside the drawn frame.
        int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                        const QWidget* widget = nullptr) const override;

    };

    explicit Menu(QWidget* parent = nullptr);
    explicit Menu(const QString& title, QWidget* parent = nullptr);

    // Adds a sub-menu of the same kind and returns it.
    Menu* addSubMenu(const QString& title, const QIcon& icon = QIcon());

    // True once the native drop shadow has been taken off the menu window
    // class (only ever on Windows).
    static bool nativeShadowRemoved();

protected:
    bool event(QEvent* event) override;

private:
    void init();
};

} // namespace zodiz
