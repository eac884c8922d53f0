#include "zodiz/BuiltOnShow.h"

namespace zodiz {

void BuiltOnShow::setVisible(bool visible)
{
    if (visible)
        ensureUi();
    QWidget::setVisible(visible);
}

} // namespace zodiz
