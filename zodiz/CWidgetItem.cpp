#include "zodiz/CWidgetItem.h"

namespace KestraGUIToolkit {

CWidgetItem::CWidgetItem(QWidget* widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
{
    setAlignment(alignment);
}

} // namespace KestraGUIToolkit
