/*
 * Gives the toolkit's radio button a constructor that only passes its parent on.
 */
#include "toolkit/CRadioButton.h"

namespace KestraGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

} // namespace KestraGUIToolkit
