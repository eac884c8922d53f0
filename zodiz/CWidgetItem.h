#pragma once
#include <QWidgetItem>

namespace KestraGUIToolkit {

// A layout item for a widget with a fixed alignment.
class CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);
};

} // namespace KestraGUIToolkit
