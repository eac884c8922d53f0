#include "zodiz/Menu.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QStyleOption>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zodiz {

namespace {
bool s_nativeShadowRemoved = false;

constexpr int kSliceNear = 10; // corners are the source rectangles up to (10, 10)
constexpr int kSliceFar = 19;  // and from (19, 19) to the image's far edges

// The shadow is drawn by the style; a native one on top would double it.
void removeNativeShadowOnce(QWidget* menu)
{
    if (s_nativeShadowRemoved)
        return;
    s_nativeShadowRemoved = true;
#ifdef Q_OS_WIN
    const HWND hwnd = reinterpret_cast<HWND>(menu->winId());
    const ULONG_PTR style = GetClassLongPtr(hwnd, GCL_STYLE);
    SetClassLongPtr(hwnd, GCL_STYLE, style & ~ULONG_PTR(0x20000)); // CS_DROPSHADOW
#else
    Q_UNUSED(menu);
#endif
}

// Where a skin puts the menus' nine-slice shadow. A fixed place: looking
// through every resource for it cost more at start-up than the rest of the
// menus together.
const QString kShadowImage = QStringLiteral(":/zodiz/complex/Images/System/Complex/box-shadow.png");

} // namespace

Menu::CCustomStyle::CCustomStyle()
{
    setObjectName(QStringLiteral("CustomMenu"));
}

QPixmap Menu::CCustomStyle::shadowImage()
{
    // Asked for when the first menu is polished, at start-up; a skin without
    // the image gets the plain frame.
    static const QPixmap image = QFile::exists(kShadowImage) ? QPixmap(kShadowImage) : QPixmap();
    return image;
}

void Menu::CCustomStyle::drawNineSlice(QPainter* painter, const QRect& target, const QPixmap& image)
{
    if (image.isNull() || target.isEmpty())
        return;
    const int iw = image.width();
    const int ih = image.height();
    // Source column/row edges: [0, 10) [10, 19) [19, size).
    const int sx[4] = {0, kSliceNear, kSliceFar, iw};
    const int sy[4] = {0, kSliceNear, kSliceFar, ih};
    const int rightW = iw - kSliceFar;
    const int bottomH = ih - kSliceFar;
    const int tx[4] = {target.left(), target.left() + kSliceNear, target.right() + 1 - rightW,
                       target.right() + 1};
    const int ty[4] = {target.top(), target.top() + kSliceNear, target.bottom() + 1 - bottomH,
                       target.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect source(QPoint(sx[col], sy[row]), QPoint(sx[col + 1] - 1, sy[row + 1] - 1));
            const QRect dest(QPoint(tx[col], ty[row]), QPoint(tx[col + 1] - 1, ty[row + 1] - 1));
            if (source.isValid() && dest.isValid())
                painter->drawPixmap(dest, image, source);
        }
    }
}

void Menu::CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        if (element == PE_FrameMenu)
            return; // the panel already drew the frame
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(option->rect, QColor(255, 255, 255, 0));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPixmap shadow = shadowImage();
        if (!shadow.isNull()) {
            drawNineSlice(painter, option->rect, shadow);
        } else {
            // Without the skin's image a plain framed panel keeps the
            // translucent menu readable.
            const QRect panel = option->rect.adjusted(2, 2, -3, -3);
            for (int i = 2; i >= 1; --i) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(0, 0, 0, 18 * (3 - i)));
                painter->drawRect(panel.adjusted(-i + 1, -i + 1, i, i));
            }
            painter->setBrush(option->palette.color(QPalette::Base));
            painter->setPen(option->palette.color(QPalette::Mid));
            painter->drawRect(panel);
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int Menu::CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const
{
    if (metric == PM_MenuPanelWidth)
        return shadowImage().isNull() ? 3 : kSliceNear;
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
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Menu"));
    auto* style = new CCustomStyle();
    style->setParent(this);
    setStyle(style);
}

Menu* Menu::addSubMenu(const QString& title, const QIcon& icon)
{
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
    if (event->type() == QEvent::WinIdChange)
        removeNativeShadowOnce(this);
    return QMenu::event(event);
}

} // namespace zodiz
