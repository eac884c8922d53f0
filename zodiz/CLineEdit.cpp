#include "zodiz/CLineEdit.h"

namespace KestraGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

} // namespace KestraGUIToolkit
