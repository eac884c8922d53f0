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
    // Frames the menu with the skin's nine-slice shadow image
    // (":/zodiz/complex/Images/System/Complex/box-shadow.png"), or a plain
    // frame when the skin has none.
    class CCustomStyle : public QProxyStyle
    {
    public:
        CCustomStyle();
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget = nullptr) const override;
        // Keeps the items inside the drawn frame.
        int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                        const QWidget* widget = nullptr) const override;

        // Draws `image` over `target`: the corners up to (10, 10) and from
        // (19, 19) on unscaled, the edges and the centre stretched.
        static void drawNineSlice(QPainter* painter, const QRect& target, const QPixmap& image);
        // The shadow image, looked up once; null when no skin provides it.
        static QPixmap shadowImage();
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
