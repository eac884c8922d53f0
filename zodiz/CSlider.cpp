#include "zodiz/CSlider.h"

namespace KestraGUIToolkit {

CSlider::CSlider(QWidget* parent)
    : QSlider(parent)
{
}

} // namespace KestraGUIToolkit
