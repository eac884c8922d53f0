#include "zodiz/CPushButton.h"

namespace KestraGUIToolkit {

CPushButton::CPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

} // namespace KestraGUIToolkit
