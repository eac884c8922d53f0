#include "zodiz/CComboBox.h"

namespace KestraGUIToolkit {

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

} // namespace KestraGUIToolkit
