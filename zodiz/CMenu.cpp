#include "zodiz/CMenu.h"

namespace KestraGUIToolkit {

CMenu::CMenu(QWidget* parent)
    : QMenu(parent)
{
}

} // namespace KestraGUIToolkit
