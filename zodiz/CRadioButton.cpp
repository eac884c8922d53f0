#include "zodiz/CRadioButton.h"

namespace KestraGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

} // namespace KestraGUIToolkit
