// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/Menu.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zodiz {

namespace {
// A program-wide flag, set by the first WinIdChange of any Menu on every platform and read back by
// nativeShadowRemoved.
bool s_nativeShadowRemoved = false;

constexpr int kPanelWidth = 3; // the frame and its shadow

// The shadow is drawn by the style; a native one on top would double it.
void removeNativeShadowOnce(QWidget* menu)
{
    // The class style is shared by every window of that window class, so one change also covers
    // menus created later.
    if (s_nativeShadowRemoved)
        return;
    s_nativeShadowRemoved = true;
#ifdef Q_OS_WIN
    const HWND hwnd = reinterpret_cast<HWND>(menu->winId());
    const ULONG_PTR style = GetClassLongPtr(hwnd, GCL_STYLE);
    // Clears only that bit and keeps the rest of the class style.
    SetClassLongPtr(hwnd, GCL_STYLE, style & ~ULONG_PTR(0x20000)); // CS_DROPSHADOW
#else
    Q_UNUSED(menu);
#endif
}

} // namespace

Menu::CCustomStyle::CCustomStyle()
{
    setObjectName(QStringLiteral("CustomMenu"));
}

void Menu::CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        if (element == PE_FrameMenu)
            return; // the panel already drew the frame
        painter->save();
        // Source mode writes the transparent colour over what is already there instead of blending
        // onto it, which clears the translucent window; SourceOver is restored before the shadow
        // is drawn.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(option->rect, QColor(255, 255, 255, 0));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // A framed panel with a soft two-step shadow keeps the translucent
        // menu readable.
        const QRect panel = option->rect.adjusted(2, 2, -3, -3);
        // Two layers, outer first. i=2 grows the rect 1 pixel up-left and 2 down-right at alpha
        // 18; i=1 grows it 1 pixel down-right at alpha 36. The shadow falls to the lower right and
        // darkens towards the panel drawn over it.
        for (int i = 2; i >= 1; --i) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0, 0, 0, 18 * (3 - i)));
            painter->drawRect(panel.adjusted(-i + 1, -i + 1, i, i));
        }
        // Fill and outline come from the option's palette, so the panel follows its Base and Mid
        // colours.
        painter->setBrush(option->palette.color(QPalette::Base));
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->drawRect(panel);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int Menu::CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const
{
    // Reserves room around the items for the drawn panel and shadow; every other metric comes from
    // the base style.
    if (metric == PM_MenuPanelWidth)
        return kPanelWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

Menu::Menu(QWidget* parent)
    : QMenu(parent)
{
    init();
}

Menu::Menu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
    init();
}

void Menu::init()
{
    // Frameless and translucent, so only what CCustomStyle paints shows around the items.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Menu"));
    auto* style = new CCustomStyle();
    // Parented to the menu so the style is deleted with it; setStyle does not take ownership.
    style->setParent(this);
    setStyle(style);
}

Menu* Menu::addSubMenu(const QString& title, const QIcon& icon)
{
    // Sub-menus are Menus too, so they get the same style and are children of this menu.
    auto* sub = new Menu(title, this);
    sub->setIcon(icon);
    addMenu(sub);
    return sub;
}

bool Menu::nativeShadowRemoved()
{
    return s_nativeShadowRemoved;
}

bool Menu::event(QEvent* event)
{
    // Any menu's native-window change triggers the removal, and the flag makes every later call
    // return at once.
    if (event->type() == QEvent::WinIdChange)
        removeNativeShadowOnce(this);
    return QMenu::event(event);
}

} // namespace zodiz
