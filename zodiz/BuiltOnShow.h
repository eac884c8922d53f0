#pragma once
#include <QWidget>

namespace zodiz {

// A widget whose contents are built the first time it is shown, so a window
// starts without building what it does not show yet. ensureUi() builds them,
// once; it runs before the widget becomes visible, so the contents appear
// with it, and a caller that needs them earlier may run it itself.
class BuiltOnShow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void ensureUi() = 0;
    void setVisible(bool visible) override;
};

} // namespace zodiz
